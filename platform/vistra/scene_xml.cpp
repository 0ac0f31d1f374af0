#include "platform/vistra/scene_xml.h"

#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "platform/vistra/scene2d.h"

namespace vistra {

namespace {

std::string Num(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

void SetNum(pugi::xml_node n, const char* name, double v) {
    n.append_attribute(name).set_value(Num(v).c_str());
}
void SetInt(pugi::xml_node n, const char* name, long long v) {
    n.append_attribute(name).set_value(std::to_string(v).c_str());
}

const char* KindName(ObjectKind k) {
    switch (k) {
        case ObjectKind::Line:
            return "line";
        case ObjectKind::Polyline:
            return "polyline";
        case ObjectKind::Polygon:
            return "polygon";
        case ObjectKind::Circle:
            return "circle";
        case ObjectKind::Arc:
            return "arc";
        case ObjectKind::Text:
            return "text";
        case ObjectKind::Dimension:
            return "dimension";
        case ObjectKind::Arrow:
            return "arrow";
        case ObjectKind::Field:
            return "field";
    }
    return "line";
}

void PenAttributes(pugi::xml_node n, const std::string& prefix, const Pen& p) {
    // "colour" or, after a prefix, "prefixColour".
    auto name = [&](std::string field) {
        if (!prefix.empty()) field[0] = static_cast<char>(field[0] - 'a' + 'A');
        return prefix + field;
    };
    SetInt(n, name("colour").c_str(), p.colour);
    SetInt(n, name("lineStyle").c_str(), p.lineStyle);
    SetInt(n, name("fillMode").c_str(), p.fillMode);
}

void WriteObject(pugi::xml_node parent, const Object2D& o) {
    pugi::xml_node n = parent.append_child("object");
    n.append_attribute("kind").set_value(KindName(o.kind));
    SetInt(n, "pickId", o.pickId);
    SetInt(n, "pickMode", o.pickMode);
    SetInt(n, "layer", o.layer);
    SetInt(n, "group", o.group);
    PenAttributes(n, "", o.pen);
    n.append_attribute("flag").set_value(o.pen.flag);
    if (o.highlighted) PenAttributes(n, "highlight", o.highlight);
    if (o.kind == ObjectKind::Circle) SetNum(n, "radius", o.radius);
    if (o.kind == ObjectKind::Arrow) SetNum(n, "headSize", o.headSize);
    if (o.kind == ObjectKind::Dimension) {
        SetNum(n, "dirX", o.direction.x);
        SetNum(n, "dirY", o.direction.y);
        SetNum(n, "offset", o.offset);
        SetInt(n, "decimals", o.decimals);
        SetInt(n, "side", o.side);
    }
    if (o.kind != ObjectKind::Field)
        for (const auto& contour : o.contours) {
            pugi::xml_node c = n.append_child("contour");
            for (const Pt p : contour) {
                pugi::xml_node pt = c.append_child("p");
                SetNum(pt, "x", p.x);
                SetNum(pt, "y", p.y);
            }
        }
    if (o.kind == ObjectKind::Text || o.kind == ObjectKind::Dimension) {
        pugi::xml_node t = n.append_child("text");
        SetNum(t, "angle", o.text.angle);
        SetNum(t, "pointSize", o.text.pointSize);
        SetNum(t, "unitHeight", o.text.unitHeight);
        t.text().set(o.text.text.c_str());
    }
    if (o.kind == ObjectKind::Field) {
        const FieldData& f = *o.field;
        pugi::xml_node fn = n.append_child("field");
        SetNum(fn, "vMin", f.vMin);
        SetNum(fn, "vMax", f.vMax);
        SetInt(fn, "bands", f.bands);
        fn.append_attribute("grey").set_value(f.grey);
        fn.append_attribute("smooth").set_value(f.smooth);
        fn.append_attribute("labelled").set_value(f.labelled);
        if (f.labelled) {
            fn.append_attribute("numberFormat").set_value(f.numberFormat.c_str());
            SetNum(fn, "labelSpacing", f.labelSpacing);
            SetNum(fn, "labelHeight", f.labelHeight);
        }
        static constexpr const char* kNames[9] = {"x1", "y1", "v1", "x2", "y2", "v2", "x3", "y3", "v3"};
        for (std::size_t i = 0; i + 9 <= f.triangles.size(); i += 9) {
            pugi::xml_node t = fn.append_child("t");
            for (std::size_t k = 0; k < 9; ++k) SetNum(t, kNames[k], f.triangles[i + k]);
        }
    }
}

pugi::xml_document Build(const Scene2D& scene) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("UTF-8");
    pugi::xml_node root = doc.append_child("scene");
    SetInt(root, "version", 1);
    const Box w = scene.ViewWindow();
    pugi::xml_node view = root.append_child("view");
    SetNum(view, "xmin", w.xmin);
    SetNum(view, "ymin", w.ymin);
    SetNum(view, "xmax", w.xmax);
    SetNum(view, "ymax", w.ymax);
    SetInt(view, "width", scene.ClientWidth());
    SetInt(view, "height", scene.ClientHeight());
    const CoordinateSystem& cs = scene.Coordinates();
    pugi::xml_node c = root.append_child("coordinateSystem");
    SetNum(c, "x0", cs.x0);
    SetNum(c, "y0", cs.y0);
    SetNum(c, "xx", cs.xx);
    SetNum(c, "xy", cs.xy);
    SetNum(c, "yx", cs.yx);
    SetNum(c, "yy", cs.yy);
    for (const Object2D& o : scene.Objects()) WriteObject(root, o);
    return doc;
}

}  // namespace

std::string SceneXml(const Scene2D& scene) {
    std::ostringstream out;
    Build(scene).save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

Status WriteSceneXml(const Scene2D& scene, const std::string& path) {
    if (!Build(scene).save_file(path.c_str(), "  ", pugi::format_default, pugi::encoding_utf8))
        return Status::Error("XML-Datei konnte nicht geschrieben werden: " + path);
    return Status::Ok();
}

}  // namespace vistra
