#include <gtest/gtest.h>

#include "app/game/base.h"
#include "app/game/game_module.h"
#include "app/game/other/type_factory.h"
#include "app/game/other/type_info.h"

namespace {

// The type registry and the class registrations are two lists kept by hand: a registration without a registry row
// is refused by the factory (it throws), and a row without a registration would only fail when a level makes it.
TEST(GameClassesTest, EveryRegistryRowHasARegisteredClassAndEveryRegistrationARow) {
    TypeFactory<Base> classes;
    ASSERT_NO_THROW(registerGameClasses(classes));
    for (const TypeItem& item : TypeInfo::items()) {
        EXPECT_TRUE(classes.hasClass(item)) << "registry row \"" << item.key() << "\" names class " << item.classname()
                                            << ", which no registration binds";
    }
}

}  // namespace
