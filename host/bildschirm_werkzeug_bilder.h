#pragma once
// The pictures of the preview's tool buttons: small vector drawings of our own, one per command of the
// input tool bar, on a square of 16 × 16 drawing units (y down), drawn by the graph layer so that they
// stay sharp at any size of the screen's font.

#include <memory>

namespace vistra {
class Scene2D;
}

// The picture of the tool with that command id; null for an id without one.
std::shared_ptr<const vistra::Scene2D> WerkzeugBild(int id);
