// The configuration values read from tovik.ini at start-up.
#pragma once

#include <string>

namespace tovik {

struct Config {
    std::string programDir;        // the program's folder (tovik.ini, pub.txt, Moteurs, aide)
    std::string savePathUsers;     // the users folder, without a final separator
    std::string adFilterFolder;    // the folder of pub.txt
    std::string relativeBasePath;  // base of the next RELATIVE folder
    std::string startingUrl;
    std::string traceMode;
    bool savePage = true;
    bool reloadPage = true;
    std::string managementCode;
    bool hasPasswordSection = false;  // the last reading of tovik.ini met a [PASSWORD] header
};

}  // namespace tovik
