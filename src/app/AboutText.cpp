/*
 * Assembles the About text from string-table ids: a platform line, a build-date line whose month
 * name comes from the table, a fixed block of notice lines, credits up to the first empty string,
 * and a closing line. The lines are then joined with CR LF and the whole is cut to the length
 * limit.
 */
#include "app/AboutText.h"

#include <sstream>
#include <vector>

#include "resources/Resources.h"

namespace zv {

namespace {

constexpr int kPlatforms = 300;
constexpr int kCompiled = 1440;     // "versión compilado"
constexpr int kFirstMonth = 1441;   // "enero" .. 1452 "diciembre"
constexpr int kThanks = 309;

// Day, month number (1..12, 0 when unknown) and year of a __DATE__ text.
struct BuildDate {
    std::string day;
    int month = 0;
    std::string year;
};

// Tokens are split on whitespace, so the doubled space in "Jan  5 2027" still gives the day "5";
// an unknown month leaves 0.
BuildDate ParseBuildDate(std::string_view date) {
    static constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    BuildDate parsed;
    std::istringstream in{std::string(date)};
    std::string month;
    in >> month >> parsed.day >> parsed.year;
    for (int i = 0; i < 12; ++i)
        if (month == kMonths[i]) parsed.month = i + 1;
    return parsed;
}

}  // namespace

std::string AboutText(std::string_view buildDate, const StringLookup& string) {
    std::vector<std::string> lines;
    lines.push_back(string(kPlatforms));
    const BuildDate date = ParseBuildDate(buildDate);
    // With month 0 the name is empty and the line keeps its spaces.
    const std::string monthName = date.month ? string(kFirstMonth + date.month - 1) : std::string();
    lines.push_back(string(kCompiled) + " " + date.day + " " + monthName + " " + date.year);
    lines.emplace_back();
    // Ids 301..308 in order, with a blank line after 303 and after 307.
    for (int n = 301; n <= 308; ++n) {
        lines.push_back(string(n));
        if (n == 303 || n == 307) lines.emplace_back();
    }
    lines.emplace_back();
    // At most nine credits, 310..318; the first empty one ends the list.
    for (int n = 310; n < 319; ++n) {
        std::string credit = string(n);
        if (credit.empty()) break;
        lines.push_back(std::move(credit));
    }
    lines.emplace_back();
    lines.push_back(string(kThanks));

    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) text += "\r\n";
        text += lines[i];
    }
    // The cut may fall in the middle of a line.
    if (text.size() > kAboutTextLimit) text.resize(kAboutTextLimit);
    return text;
}

std::string AboutText() {
    return AboutText(__DATE__, [](int n) { return res::String(n); });
}

}  // namespace zv
