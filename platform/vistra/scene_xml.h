#pragma once
// The XML form of a 2D scene, for the CAD exchange and for inspection: the
// view and coordinate system, then every object with its pen, pick id, layer
// and group, its geometry in drawing units and its text or field. Numbers are
// written in the C locale and read back exactly. The schema is
// data/vistra_scene.xsd.

#include <string>

#include "platform/vistra/status.h"

namespace vistra {

class Scene2D;

std::string SceneXml(const Scene2D& scene);
Status WriteSceneXml(const Scene2D& scene, const std::string& path);

}  // namespace vistra
