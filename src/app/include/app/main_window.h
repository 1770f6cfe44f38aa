// The main window: the users folder, the selection panel, and the menus that lead to the analysis
// command, the change of users folder, the deletion of the report, the help and the About window.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>

#include "app/about_window.h"
#include "app/help_command.h"
#include "app/selection_panel.h"
#include "app/timeline_window.h"
#include "run/program.h"

namespace tovik {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Program& program, HelpViewer helpViewer);
    ~MainWindow() override;

    // Shows the users folder, then has the panel read the users list and the report.
    void init();

    QLabel* folderLabel;
    QPlainTextEdit* folderBox;
    SelectionPanel* selectionPanel;

    QMenu* analysisMenu;
    QAction* globalSynthesisAction;
    QAction* perSessionSynthesisAction;
    QAction* timelineAction;
    QAction* quitAction;
    QMenu* folderMenu;
    QAction* changeFolderAndSaveAction;
    QAction* changeFolderWithoutSaveAction;
    QMenu* reportMenu;
    QAction* deleteReportAction;
    QMenu* infoMenu;
    QAction* helpAction;
    QAction* aboutAction;

    // The About window while it is open.
    AboutWindow* aboutWindow() const { return aboutWindow_; }
    bool analysisRunning() const { return running_; }
    // The last window opened by "Chronologie de la session", while it is open.
    TimelineWindow* timelineWindow() const { return timelineWindow_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildTop(QWidget* central);
    void showFolder(std::string_view text);
    void restoreFolderBox();
    void runAnalysis(bool groupedOnly);
    void runFolderChange(bool save);
    void showTimeline();
    void updateTimelineAction();
    void showHelp();
    void showAbout();
    void setCommandsEnabled(bool enabled);

    Program& program_;
    HelpCommand help_;
    QPointer<AboutWindow> aboutWindow_;
    QPointer<TimelineWindow> timelineWindow_;
    bool running_ = false;
};

}  // namespace tovik
