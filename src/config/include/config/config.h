// The configuration values read from tovik.ini at start-up.
#pragma once

#include <string>

namespace tovik {

struct Config {
    std::string ProgramDir;        // the program's folder (tovik.ini, pub.txt, Moteurs, aide)
    std::string SavePathUsers;     // the users folder, without a final separator
    std::string PubPath;           // the folder of pub.txt
    std::string RelativeBasePath;  // base of the next RELATIVE folder
    std::string StartingUrl;
    std::string TraceMode;
    bool SavePage = true;
    bool ReloadPage = true;
    std::string AccesGestionCode;
};

}  // namespace tovik
