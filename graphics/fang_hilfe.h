#pragma once
// CSnapHelper: snaps a point given on the 2D input page to a registered target
// (the model's points, the background drawing's points, the first point of the
// running input) or to a square raster. Coordinates, raster pitch and catch
// radius in m.
//
// A target wins only when it lies strictly inside the catch radius and no
// farther from the point than one raster pitch; otherwise the raster (pitch
// not 0) rounds both coordinates half away from zero to multiples of the
// pitch. Among targets at the same distance the one registered first wins.

#include <vector>

class CSnapHelper {
public:
    // What Snap returns besides a target's own kind.
    static constexpr int kNichts = 0;
    static constexpr int kRaster = 1;
    // The kind the input page registers its targets with.
    static constexpr int kZiel = 2;

    CSnapHelper() = default;
    virtual ~CSnapHelper() = default;

    // No targets, no raster, catch radius 0.1 m.
    void RemoveAll();
    void AddPoint(double x, double y, int kind);
    void SetRaster(double pitch) { m_raster = pitch; }
    void SetFangradius(double radius) { m_fangradius = radius; }

    // The snapped point and its kind: kNichts (the point as given), kRaster, or the target's kind.
    int Snap(double x, double y, double* sx, double* sy) const;

    std::size_t Anzahl() const { return m_x.size(); }
    double Raster() const { return m_raster; }
    double Fangradius() const { return m_fangradius; }

private:
    std::vector<double> m_x;
    std::vector<double> m_y;
    std::vector<int> m_art;
    double m_raster = 0.0;
    double m_fangradius = 0.1;
};
