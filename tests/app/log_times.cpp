/*
 * Gets the whole-second UTC time stamps from the start of log lines. Only lines that end with a
 * given message are read, and the times are kept in file order.
 */
#include "app/log_times.hpp"

#include <cstdio>
#include <ctime>
#include <sstream>

namespace zeltra {
namespace {

// A record begins "[2024-05-01T12:34:56Z ", the time in UTC.
bool read_time_stamp(const std::string& line, std::chrono::sys_seconds& stamp) {
    std::tm parts{};
    char zone = 0;
    // All seven fields must convert and the character after the seconds must be Z. A stamp with
    // fractional seconds or a zone offset is therefore rejected.
    if (std::sscanf(line.c_str(), "[%4d-%2d-%2dT%2d:%2d:%2d%c", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                    &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &zone) != 7 ||
        zone != 'Z') {
        return false;
    }
    // std::tm counts years from 1900 and months from 0, so a month of 5 is stored as 4.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    // timegm reads the fields as UTC, not local time.
    stamp = std::chrono::sys_seconds(std::chrono::seconds(timegm(&parts)));
    return true;
}

}  // namespace

std::vector<std::chrono::sys_seconds> record_times(const std::string& log, std::string_view message_end) {
    std::vector<std::chrono::sys_seconds> times;
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        std::chrono::sys_seconds stamp;
        // A line with the ending but no readable stamp is skipped.
        if (line.ends_with(message_end) && read_time_stamp(line, stamp)) times.push_back(stamp);
    }
    return times;
}

}  // namespace zeltra
