// Builds widget trees from layout files ("ui/<name>.ExportJson" under the resource roots) and finds their widgets
// by name. Each file is read and checked once; every tree built from it shares the description, and the latest
// tree built from a file is the one its timeline actions play on when played by file name.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/export_desc.h"

namespace eng {
class Node;
}

namespace eng::ui {

class Widget;

// The checked description of a layout file, looked up as "ui/<name>" and then as the name itself. Nothing,
// with one printed line naming the file and the fault, for a missing or broken file.
std::shared_ptr<const ExportDesc> loadExportDesc(const std::string& fileName);
// A new tree from the file, registered for its timeline actions; null when the file cannot be loaded.
std::shared_ptr<Widget> widgetFromFile(const std::string& fileName);
// A new tree from a description (not registered for timelines).
std::shared_ptr<Widget> buildWidget(const WidgetDesc& desc);
// Drops the cached descriptions (trees already built keep theirs).
void clearExportCache();

/* LOOKUP */
// The shallowest node of that name, the root included; null when there is none.
Node* seekByName(Node& root, std::string_view name);
// A name, or names joined by '/' each found breadth first below the previous one.
Node* seekByPath(Node& root, std::string_view path);
template <class T>
T* seekByName(Node& root, std::string_view name) {
    return dynamic_cast<T*>(seekByName(root, name));
}

}  // namespace eng::ui
