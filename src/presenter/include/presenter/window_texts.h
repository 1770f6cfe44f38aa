// The texts both windowed programs show alike: the About window and the box of a second copy.
// Windows-1252, lines joined with CR LF.
#pragma once

#include <string>

namespace tovik {

// The three lines at the head of the About window: the organisation, the department, the unit.
std::string aboutHeader();
// The seven lines of the About window's text box.
std::string aboutText();
// The box shown to a second copy before it ends.
std::string alreadyRunningText();

}  // namespace tovik
