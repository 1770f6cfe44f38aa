// The main window: the users folder, the selection panel, and the menus that lead to the analysis
// command, the change of users folder, the deletion of the report, the help and the About window.
// It draws what its presenter decides and forwards every menu item and event to it.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <map>
#include <memory>
#include <vector>

#include "app/about_window.h"
#include "app/guarded_text_box.h"
#include "app/selection_panel.h"
#include "app/timeline_window.h"
#include "presenter/help_command.h"
#include "presenter/main_presenter.h"
#include "presenter/main_view.h"
#include "run/program.h"

namespace tovik {

class MainWindow : public QMainWindow, public MainView {
    Q_OBJECT
public:
    MainWindow(Program& program, HelpViewer helpViewer);
    ~MainWindow() override;

    QLabel* folderLabel;
    GuardedTextBox* folderBox;
    SelectionPanel* selectionPanel;

    // The menus in the order of the bar, and the item of each command.
    std::vector<QMenu*> menus;
    QAction* action(MenuCommand command) const;

    MainPresenter& presenter() { return presenter_; }
    // The About window while it is open.
    AboutWindow* aboutWindow() const { return aboutWindow_; }
    bool analysisRunning() const { return presenter_.running(); }
    // The last window opened by "Chronologie de la session", while it is open.
    TimelineWindow* timelineWindow() const { return timelineWindow_; }

    // MainView
    void showFolder(std::string_view text) override;
    void showUsers(const std::vector<std::string>& names) override;
    void showSessions(const std::vector<std::string>& lines) override;
    std::optional<std::size_t> selectedUser() const override;
    std::vector<std::size_t> selectedSessions() const override;
    void showReport(std::string_view text) override;
    void appendReport(std::string_view text) override;
    void setMenusEnabled(bool enabled) override;
    void setListsEnabled(bool enabled) override;
    void setTimelineEnabled(bool enabled) override;
    void startWork(std::unique_ptr<WorkerJob> job) override;
    void openTimeline(SessionTimeline timeline, std::string imagePath) override;
    void openAbout() override;
    void closeAbout() override;
    void openHelp(const std::string& nativePath) override;
    void closeWindow() override;
    std::unique_ptr<ImportDialog> makeImportDialog() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildTop(QWidget* central);
    void connectPanel();
    void restoreFocus();

    Program& program_;
    HelpViewer helpViewer_;
    MainPresenter presenter_;
    QPointer<AboutWindow> aboutWindow_;
    QPointer<TimelineWindow> timelineWindow_;
    // Where the keyboard was when the lists went off for a run.
    QPointer<QWidget> focusBeforeRun_;
    std::map<MenuCommand, QAction*> actions_;
};

}  // namespace tovik
