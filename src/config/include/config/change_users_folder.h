// The change of users folder of the "Dossier" menu.
//
// A front end runs it like this:
//
//     FolderChangeResult r = changeUsersFolder(env, program.config, save);
//     folderBox.setText(r.folder);   // always: the folder in force afterwards
//     if (r.mustInit()) init();        // the users list and the report of the new folder
//
// Every message (the failure box) has been shown by then; the front end shows nothing more.
#pragma once

#include <string>

#include "config/config.h"
#include "platform/env.h"

namespace tovik {

enum class FolderChange {
    Cancelled,  // the chooser was cancelled: nothing shown, nothing changed
    Refused,    // the write test or the save failed: the failure box was shown, nothing changed
    Unchanged,  // the chosen folder is already the users folder
    Changed,    // savePathUsers holds the new folder (saved in tovik.ini when asked)
};

struct FolderChangeResult {
    FolderChange outcome = FolderChange::Cancelled;
    std::string folder;  // what the folder box shows: config.savePathUsers after the call

    bool mustInit() const { return outcome == FolderChange::Changed; }
};

// Asks for a folder (env.dialogs.chooseFolder), drops the final backslash of a drive root (D:\),
// checks that a file can be created and deleted in it, then makes it the users folder and, when
// `save` is true, saves it in tovik.ini. When the save fails, the users folder goes back to the
// old one.
FolderChangeResult changeUsersFolder(Env& env, Config& config, bool save);

// Creates an empty file in `folder`, closes it and deletes it. The file is test.tst, or the first
// free name test1.tst, test2.tst … when a file or folder of that name is already there: a file of
// the operator's is never emptied or deleted.
[[nodiscard]] bool folderWriteTest(FileSystem& fs, std::string_view folder);

}  // namespace tovik
