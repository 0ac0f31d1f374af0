#pragma once
// Creep coefficient and shrinkage strain of the concrete of a beam section.
//
// Units: ages and durations in days, relative humidity in %, fcm in N/mm², the notional size h0
// in mm, area A in m², perimeter U in m, the effective thickness dw of DIN 1045 (1988) in cm.
// Results: the creep coefficient phi (a plain number) and the shrinkage strain eps in units of
// 1e-5, negative for shortening.

namespace design {

enum KriechStatus : int {
    KRIECH_OK = 0,
    KRIECH_ZU_FRUEH = -1,          // DIN 1045-1: the age t is below one day
    KRIECH_VOR_BELASTUNG = -2,     // t <= t0 or t <= ts: no creep or drying has begun (or t0 <= 0)
    KRIECH_UNGUELTIGE_WERTE = -3,  // cement class, fcm, h0, A or U outside their range
};

const char* KriechText(int status);

// DIN 1045-1, 9.1.4 and Annex H: creep coefficient phi(t, t0) and total shrinkage
// eps_cas(t) + eps_cds(t, ts). Cement class 0, 1, 2 (slowly, normally, rapidly hardening).
// Nothing is written unless the result is KRIECH_OK.
int KriechenDIN1045_1(int zement, double fcm, double h0, double RH, double t, double t0, double ts,
                      double& phi, double& eps);

// DIN 1045 (1988), 16.3 and 16.4 with Table 8: environment class k (0 in water, 1 very humid air,
// 2 outdoors, 3 dry air), cement type of the age axis, ages t0 and t, factor kd of the delayed
// elastic part, outline area A and perimeter U.
int KriechenDIN1045(int klasse, int zementtyp, double t0, double t, double kd, double A, double U,
                    double& phi, double& eps);

// Curves of DIN 1045 (1988): delayed elasticity kv by load duration, creep kf by age and
// effective thickness dw, shrinkage ks by age and dw.
double Kriechkurve_kv(double dt);
double Kriechkurve_kf(int zementtyp, double alter, double dw);
double Schwindkurve_ks(double alter, double dw);

// Environment class of DIN 1045 (1988) for a relative humidity [%]: 100 and above in water,
// from 80 very humid air, from 60 outdoors, below that dry air.
int UmgebungsklasseAusFeuchte(int RH);

}  // namespace design
