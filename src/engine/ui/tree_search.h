// Finding a node of a tree by name: breadth first from the root (the root included), so the shallowest match
// wins and, within a depth, the first in child order; or by a '/'-joined path of names from the root.
#pragma once

#include <deque>
#include <string_view>

namespace eng::ui {

// `children(node)` gives an iterable of child pointers (plain or shared), `nameOf(node)` a node's name.
template <class T, class Children, class NameOf>
T* findInQueue(std::deque<T*> level, std::string_view name, Children children, NameOf nameOf) {
    while (!level.empty()) {
        T* node = level.front();
        level.pop_front();
        if (nameOf(*node) == name) {
            return node;
        }
        for (const auto& child : children(*node)) {
            level.push_back(&*child);
        }
    }
    return nullptr;
}

template <class T, class Children, class NameOf>
T* findByName(T* root, std::string_view name, Children children, NameOf nameOf) {
    return findInQueue(std::deque<T*>{root}, name, children, nameOf);
}

// A path without '/' is a plain breadth-first name; otherwise each part is searched breadth first below the node
// the previous part found (so unnamed nodes in between, such as a scroll view's content, are looked through).
template <class T, class Children, class NameOf>
T* findByPath(T* root, std::string_view path, Children children, NameOf nameOf) {
    if (path.find('/') == std::string_view::npos) {
        return findByName(root, path, children, nameOf);
    }
    T* node = root;
    while (node != nullptr && !path.empty()) {
        const std::size_t cut = path.find('/');
        const std::string_view part = path.substr(0, cut);
        path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
        std::deque<T*> below;
        for (const auto& child : children(*node)) {
            below.push_back(&*child);
        }
        node = findInQueue(std::move(below), part, children, nameOf);
    }
    return node;
}

}  // namespace eng::ui
