// The decoration pictures of each map theme, by decoration id (a layout digit followed by a running number).
// Read once from its data module; a bad entry prints a line naming the module and the field and is left out.
#pragma once

#include <map>
#include <string>
#include <string_view>

using GarnishImages = std::map<int, std::string>;

// The layout type of a decoration id: its first decimal digit (410 is of type 4).
int garnishLayoutOf(int id);

class GarnishImgConfig {
public:
    static constexpr std::string_view kModule = "res/config/garnish_img_config";

    static GarnishImgConfig read(std::string_view module);
    static const GarnishImgConfig& shipped();

    // GarnishImg_st for the theme "ST", GarnishImg_xd for any other.
    const GarnishImages& forTheme(std::string_view brickThemeIndex) const {
        return brickThemeIndex == "ST" ? _st : _xd;
    }

private:
    GarnishImages _st;
    GarnishImages _xd;
};
