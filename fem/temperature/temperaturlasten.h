#pragma once
// Element load vectors of the temperature loads of one case, from the unit temperature vectors
// (the load vector of ΔT = 1 K, bottom minus top) that the FE driver forms once per run: 12 values
// per plate element (CPlattenElement::CalcTemperaturLast with four temperatures 1.0) and, for a
// beam element, its BalkenElement::Temperatur. Values are in the element's global DOF order
// (w, βx, βy per node; kN, kNm).

#include <span>

#include "fem/temperature/temperatur_fall.h"

namespace fem {

// Adds ΔT × unit vector of every plate element into `lastPlatte` (12 per element) and of every
// active beam element into `lastBalken` (6 per element), both laid out like the unit vectors.
// Result 0, or −1 when a span is shorter than the case's element counts require (nothing added).
int SetzeTemperaturlasten(const TemperaturFall& fall, std::span<const double> einheitPlatte,
                          std::span<const BalkenElement> balken, std::span<double> lastPlatte,
                          std::span<double> lastBalken);

// The temperature difference of one plate element (index in the elements as meshed) or one beam
// element (running count) in a case; 0 outside the case's element counts.
double TemperaturElement(const TemperaturFall& fall, std::size_t plattenElement);
double TemperaturBalkenElement(const TemperaturFall& fall, std::size_t balkenElement);

}  // namespace fem
