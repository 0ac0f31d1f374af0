#pragma once
// A bitmap as a value: width x height colours, row by row from the top.
//
// Bitmaps of the module's resources are registered by id (BitmapResources) by
// whoever provides them (a test, a data folder reader); loading an unknown id
// gives no bitmap, as a missing resource does.

#include <map>
#include <memory>
#include <vector>

#include "platform/ui/ui_types.h"

namespace ui {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;  // width * height entries

    Bitmap() = default;
    Bitmap(int w, int h, Colour fill = 0)
        : width(w), height(h), pixels(static_cast<std::size_t>(w * h), fill) {}
    Colour At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    void Set(int x, int y, Colour c) { pixels[static_cast<std::size_t>(y * width + x)] = c; }
    bool IsValid() const {
        return width > 0 && height > 0 && pixels.size() == static_cast<std::size_t>(width * height);
    }
};

using BitmapPtr = std::shared_ptr<Bitmap>;

class BitmapResources {
public:
    static BitmapResources& instance();
    void Register(int id, Bitmap bitmap) { bitmaps_[id] = std::move(bitmap); }
    // A fresh copy of the registered bitmap; null when the id is unknown.
    BitmapPtr Load(int id) const;
    void Clear() { bitmaps_.clear(); }

private:
    std::map<int, Bitmap> bitmaps_;
};

}  // namespace ui
