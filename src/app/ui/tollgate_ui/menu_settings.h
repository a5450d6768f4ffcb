// Texts of the about panel that belong to the build rather than the text tables: the customer-service telephone
// number and the disclaimer.
#pragma once

#include <string>
#include <string_view>

struct MenuSettings {
    static constexpr std::string_view kModule = "res/config/menu_settings";

    std::string servicePhone;
    std::string disclaimer;

    // Read once; a missing module or entry prints one line naming it and leaves that text empty.
    static const MenuSettings& shipped();
};
