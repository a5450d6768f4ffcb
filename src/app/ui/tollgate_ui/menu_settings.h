// Texts of the title screen and its about panel that belong to the build rather than the text tables: the
// rights and publication notice, the customer-service telephone number and the disclaimer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct MenuSettings {
    static constexpr std::string_view kModule = "res/config/menu_settings";

    std::vector<std::string> notice;  // the notice's lines, shown centred
    std::string servicePhone;
    std::string disclaimer;

    // Read once; a missing module or entry prints one line naming it and leaves that text empty.
    static const MenuSettings& shipped();
};
