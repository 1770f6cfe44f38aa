// The texts both windowed programs show alike: the About window, the box of a second copy, the
// lines of the progress window's comment. Windows-1252, lines joined with CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovik {

// The three lines at the head of the About window: the organisation, the department, the unit.
std::string aboutHeader();
// The seven lines of the About window's text box.
std::string aboutText();
// The box shown to a second copy before it ends.
std::string alreadyRunningText();

// The progress window's comment has room for two lines, each shown on one line (a long one
// shortened in its middle by the window): the comment's first line and its last ("Veuiller
// patienter ..."), so that the last never goes out of sight; a line end is CR LF or LF.
std::vector<std::string> progressCommentLines(std::string_view comment);

}  // namespace tovik
