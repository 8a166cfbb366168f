// Every text that read as a quantity before the reading work of this round
// still reads as the same quantity. data/readings-before.tsv was captured
// from the library as it stood before that work: the typed inputs of
// data/typed-inputs.txt requested in the first unit of every group, under
// the three locales and a few number settings, and the text every catalogue
// symbol writes for two values. Only refusals were allowed to become
// readings, and the few readings the library used to get wrong are the
// listed changes below; any other difference is a fault.
//
// The table is a record, not a generated file: it is never rewritten to
// match the library. NVUNITS_CAPTURE_READINGS=<path> makes the test write
// the table the library gives now, to compare by hand, and
// NVUNITS_SHOW_CHANGED_READINGS=1 lists the changes that the rules explain.
#include "ReadingsCorpus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

using namespace readings;

std::vector<Reading> LoadRecord()
{
    std::vector<Reading> rows;
    std::ifstream in(std::string(NVUNITS_READINGS_DIR) + "/readings-before.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        Reading r;
        if (ParseRow(line, r))
            rows.push_back(r);
    }
    return rows;
}

// Readings the library used to get wrong. Each is named by the rule of the
// reading that now applies; a change that no rule explains fails the test.
struct Change
{
    const char* why;
    bool (*applies)(const Reading& before, bool read);
};

const Change kChanges[] = {
    {"a unitless fraction or mixed number is read in the default unit, as a lone number is",
     [](const Reading& r, bool) { return !HasLetterOrMark(r.text) && r.text.find('/') != std::string::npos; }},
    {"a group separator stands only before a full group of digits",
     [](const Reading& r, bool) { return SeparatorBeforePartialGroup(r); }},
    {"an east or west letter with no north or south before it is refused",
     [](const Reading& r, bool read) {
         const std::string& t = r.text;
         return !read && t.find('N') == std::string::npos && t.find('S') == std::string::npos
             && (t.find('E') != std::string::npos || t.find('W') != std::string::npos) && t.size() > 1;
     }},
};

const Change* Explain(const Reading& r, bool read)
{
    for (const Change& c : kChanges) {
        if (c.applies(r, read))
            return &c;
    }
    return nullptr;
}

TEST(ReadingsBefore, EveryEarlierReadingKeepsItsValue)
{
    if (const char* path = std::getenv("NVUNITS_CAPTURE_READINGS")) {
        std::ofstream out(path);
        for (const Reading& r : CaptureReadings())
            out << FormatRow(r) << '\n';
        std::printf("[ Readings ] table written to %s\n", path);
    }

    const std::vector<Reading> record = LoadRecord();
    ASSERT_GT(record.size(), 1000u) << "the record of earlier readings is missing";
    Formatters formatters;
    std::map<std::string, int> changed;
    int unchanged = 0;
    for (const Reading& before : record) {
        double now = 0.0;
        const bool read = formatters.Read(before, now);
        const double tolerance = 1e-12 * std::max(1.0, std::fabs(before.value));
        if (read && std::fabs(now - before.value) <= tolerance) {
            ++unchanged;
            continue;
        }
        const Change* change = Explain(before, read);
        if (change) {
            ++changed[change->why];
            if (std::getenv("NVUNITS_SHOW_CHANGED_READINGS"))
                std::printf("[ Readings ]   %s %s 0x%X \"%s\": %.10g -> %s (%s)\n", before.settings.c_str(),
                            before.locale.c_str(), static_cast<unsigned>(before.unit), before.text.c_str(),
                            before.value, read ? std::to_string(now).c_str() : "refused", change->why);
            continue;
        }
        ADD_FAILURE() << before.settings << ' ' << before.locale << " unit 0x" << std::hex << before.unit << std::dec
                      << " \"" << before.text << "\": read " << before.value << " before, "
                      << (read ? std::to_string(now) : std::string("refused")) << " now";
    }
    std::printf("[ Readings ] %d of %zu earlier readings unchanged\n", unchanged, record.size());
    for (const auto& c : changed)
        std::printf("[ Readings ]   %d changed: %s\n", c.second, c.first.c_str());
}

} // namespace
