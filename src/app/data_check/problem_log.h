// Collects the problems the data check finds, each printed at once with the file and the path inside it.
#pragma once

#include <ostream>
#include <string>

#include "morvix/value.h"

namespace fz::data_check {

class ProblemLog {
public:
    explicit ProblemLog(std::ostream& out) : _out(out) {}

    void report(const std::string& file, const std::string& path, const std::string& what) {
        _out << file << ": " << path << ": " << what << "\n";
        ++_count;
    }
    int count() const { return _count; }

private:
    std::ostream& _out;
    int _count = 0;
};

// A data file of the check: its name for messages and its decoded contents (nil when missing or malformed).
struct DataFile {
    std::string name;
    morvix::Value root;
};

// Reads and decodes one file of dir, named shownDir + fileName in the messages; a missing or malformed file is
// reported and gives nil.
DataFile readDataFile(const std::string& dir, const std::string& fileName, ProblemLog& log,
                      const std::string& shownDir = "res/config/");

// "[3]" for list positions and numbered keys, ".name" for names, to build paths like "createEnemy[2].enemySeq".
std::string keyPath(const morvix::Value& key);

}  // namespace fz::data_check
