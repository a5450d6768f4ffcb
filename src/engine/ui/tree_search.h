// Finding a node of a tree by name: breadth first from the root (the root included), so the shallowest match
// wins and, within a depth, the first in child order; or by a '/'-joined path of names from the root.
#pragma once

#include <deque>
#include <string_view>

namespace eng::ui {

// `children(node)` gives an iterable of child pointers, `nameOf(node)` a node's name.
template <class T, class Children, class NameOf>
T* findByName(T* root, std::string_view name, Children children, NameOf nameOf) {
    std::deque<T*> level{root};
    while (!level.empty()) {
        T* node = level.front();
        level.pop_front();
        if (nameOf(*node) == name) {
            return node;
        }
        for (T* child : children(*node)) {
            level.push_back(child);
        }
    }
    return nullptr;
}

// A path without '/' is a plain breadth-first name; otherwise each part names a child of the previous node,
// starting below the root.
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
        T* found = nullptr;
        for (T* child : children(*node)) {
            if (nameOf(*child) == part) {
                found = child;
                break;
            }
        }
        node = found;
    }
    return node;
}

}  // namespace eng::ui
