// Constructs battle objects by type item: the battle registers one creator per class of the registry at start-up,
// and creating a type whose class was never registered is reported rather than crashing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/game/other/type_info.h"
#include "morvix/assert.h"
#include "morvix/log.h"

template <class Base>
class TypeFactory {
public:
    using Creator = std::function<std::unique_ptr<Base>()>;

    TypeFactory() : _creators(static_cast<std::size_t>(TypeInfo::classCount())) {}

    // The registry is closed: only its own classes can be bound, each once.
    void registerClass(std::string_view classname, Creator creator) {
        const int cls = TypeInfo::classIdOf(classname);
        FZ_ASSERT(cls >= 0 && !_creators[static_cast<std::size_t>(cls)], "type info is readonly!");
        _creators[static_cast<std::size_t>(cls)] = std::move(creator);
    }

    bool hasClass(const TypeItem& item) const { return static_cast<bool>(_creators[item.classId()]); }
    bool hasClass(std::string_view classname) const {
        const int cls = TypeInfo::classIdOf(classname);
        return cls >= 0 && static_cast<bool>(_creators[static_cast<std::size_t>(cls)]);
    }

    // A new object of the item's class, or nullptr (printed) when that class has no creator.
    std::unique_ptr<Base> create(const TypeItem& item) const {
        const Creator& creator = _creators[item.classId()];
        if (!creator) {
            morvix::log("type \"" + std::string(item.key()) + "\": class " + std::string(item.classname()) +
                        " is not registered");
            return nullptr;
        }
        return creator();
    }

private:
    std::vector<Creator> _creators;  // by ClassId
};
