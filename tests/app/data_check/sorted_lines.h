// A printed report as its lines in sorted order, so tests compare what the data check names and not the order it
// reaches the files in.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace data_check_test {

inline std::vector<std::string> sortedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

}  // namespace data_check_test
