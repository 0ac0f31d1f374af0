#pragma once
// The result raster: rectangular cells laid over the slab in plan, each
// showing the value of largest magnitude among the FE nodes that belong to it.
//
// Grid: cells dx × dy (m) from the lower left corner of the box of all points;
// nx = trunc((xmax − xmin)/dx + 0.999), likewise ny, so a remainder of up to
// 0.001 cell opens no further column or row. Cells are numbered column-major,
// k = i·ny + j. A node belongs to every cell whose border it lies on or within
// 0.00001 m of. A cell is shown when it covers slab: one of nine probe points
// (at 1 %, 50 % and 99 % of each side) lies on a plate (border included) and in
// none of its holes; a cell whose border alone touches the slab (at a
// re-entrant corner, along an edge) is off the slab and shows nothing. Nodes go
// to every shown cell they belong to; a cell off the slab is shown only for a
// node strictly inside it. A shown cell without a node of its own takes the
// node nearest to its centre (the first of equally near ones).
//
// The raster keeps the grid it was generated for: whenever the grid of the
// current extents and spacing differs (another size, spacing or origin), it
// must be generated again before values are read, and an emptied raster is
// not valid. A spacing that is not positive, or a model without points, gives
// no grid. Generation reports its progress per cell to the caller's callback
// (no dialog, no message pumping); the values are filled on every drawing.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class CKelfData;

namespace kelf::grafik {

struct RasterGitter {
    double x0 = 0.0, y0 = 0.0;  // lower left corner, m
    double dx = 0.0, dy = 0.0;  // cell size, m
    int nx = 0, ny = 0;
    bool gueltig = false;

    int Zellen() const { return nx * ny; }
    bool operator==(const RasterGitter&) const = default;
};

// The grid for the model's current points and the spacing (m).
RasterGitter GitterFuer(const CKelfData& model, double dx, double dy);

// Called once per cell while the raster is generated: cells done, cells in all.
using RasterFortschritt = std::function<void(int erledigt, int gesamt)>;

class ErgebnisRaster {
public:
    // Generates the cells for the grid; an invalid grid gives an empty raster.
    void Erzeugen(const CKelfData& model, const RasterGitter& gitter,
                  const RasterFortschritt& fortschritt = {});
    // Generates again only when the grid differs from the one generated last (or none was).
    void Sicherstellen(const CKelfData& model, const RasterGitter& gitter,
                       const RasterFortschritt& fortschritt = {});
    void Leeren();

    bool Gueltig() const { return gueltig_; }
    bool PasstZu(const RasterGitter& gitter) const { return gueltig_ && gitter == gitter_; }
    const RasterGitter& Gitter() const { return gitter_; }
    bool Gezeigt(int zelle) const;
    const std::vector<std::int32_t>& Knoten(int zelle) const;
    int Erzeugungen() const { return erzeugungen_; }

    // One value per cell: the node value of largest magnitude in the cell (the
    // first of equal magnitudes, with its sign); 0.0 for cells not shown and for
    // nodes outside the values; NaN for a cell with a node without a value.
    std::vector<double> Werte(std::span<const double> knotenwerte) const;

private:
    RasterGitter gitter_;
    std::vector<std::vector<std::int32_t>> knoten_;
    std::vector<std::int8_t> gezeigt_;
    bool gueltig_ = false;
    int erzeugungen_ = 0;
};

}  // namespace kelf::grafik
