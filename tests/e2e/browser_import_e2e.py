#!/usr/bin/env python3
"""Real browsers write the histories that the import reads: a miniature web on 127.0.0.1
(browser_sites.py), headless Chromium driven through its DevTools protocol and Firefox ESR through
Marionette; each browser's history is imported as a user, the class is analysed (analyse-all, the
overview, the timeline) and the figures are checked against the browsing scripted here.

    browser_import_e2e.py PROGRAM_DIR WORK_DIR [chromium|firefox ...]

Exit 0 when every browser present passed, 77 when none could be run (the reasons on standard
error), 1 on a failure."""
import csv
import hashlib
import io
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_sites  # noqa: E402
import devtools  # noqa: E402
import marionette  # noqa: E402

SKIP = 77
QUERY = "volcans actifs"
RESULTS = "http://www.trouvetout.example/recherche?q=volcans+actifs&debut=0"


class Skip(Exception):
    pass


def pause(seconds):
    time.sleep(seconds)


# --- Chromium -------------------------------------------------------------------------------

def chromium_browse(profile, port):
    binary = shutil.which("chromium")
    if not binary:
        raise Skip("chromium absent (paquet Debian chromium)")
    proc = subprocess.Popen(
        [binary, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--user-data-dir=" + profile, "--remote-debugging-port=0",
         # Every request through the test's server as a proxy; no name is ever resolved.
         "--proxy-server=http://127.0.0.1:%d" % port, "--proxy-bypass-list=<-loopback>",
         "--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1", "about:blank"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        active = os.path.join(profile, "DevToolsActivePort")
        for _ in range(300):
            if os.path.exists(active) and open(active).read().strip():
                break
            pause(0.1)
        dt = devtools.DevTools(int(open(active).read().split()[0]))
        chromium_script(dt)
        dt.call("Browser.close")
        proc.wait(timeout=60)
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    return os.path.join(profile, "Default")


def attach(dt, target):
    session = dt.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
    dt.call("Page.enable", session=session)
    dt.call("Runtime.enable", session=session)
    return session


def evaluate(dt, session, expression):
    return dt.call("Runtime.evaluate", {"expression": expression, "returnByValue": True},
                   session)["result"].get("value")


def click(dt, session, element_id, modifiers=0):
    box = evaluate(dt, session, "(() => { const r = document.getElementById('%s')"
                                ".getBoundingClientRect(); return [r.x + r.width / 2, "
                                "r.y + r.height / 2]; })()" % element_id)
    for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
        dt.call("Input.dispatchMouseEvent", {"type": kind, "x": box[0], "y": box[1],
                                             "button": "left", "clickCount": 1,
                                             "modifiers": modifiers}, session)


def arrived(dt, session, part, timeout=20):
    """Waits until the tab shows a loaded page whose address holds `part`."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        state = evaluate(dt, session, "location.href + ' ' + document.readyState")
        if state and part in state and state.endswith(" complete"):
            return
        pause(0.2)
    raise RuntimeError("the page %s did not come" % part)


def chromium_script(dt):
    dt.call("Target.setDiscoverTargets", {"discover": True})
    first = [t for t in dt.call("Target.getTargets")["targetInfos"] if t["type"] == "page"][0]
    tab = attach(dt, first["targetId"])
    # 1. The engine's address typed.
    dt.call("Page.navigate", {"url": "http://www.trouvetout.example/accueil.html",
                              "transitionType": "typed"}, tab)
    arrived(dt, tab, "accueil")
    pause(3)
    # 2. The query typed in its form and sent with Enter.
    evaluate(dt, tab, "document.getElementById('q').focus()")
    dt.call("Input.insertText", {"text": QUERY}, tab)
    for kind in ("keyDown", "keyUp"):
        dt.call("Input.dispatchKeyEvent", {"type": kind, "key": "Enter", "code": "Enter",
                                           "windowsVirtualKeyCode": 13, "text": "\r"}, tab)
    arrived(dt, tab, "recherche")
    pause(4)
    # 3. The first result, through the engine's redirect page.
    click(dt, tab, "r1")
    arrived(dt, tab, "etna")
    pause(6)
    # 4. Back to the results.
    history = dt.call("Page.getNavigationHistory", session=tab)
    back = history["entries"][history["currentIndex"] - 1]["id"]
    dt.call("Page.navigateToHistoryEntry", {"entryId": back}, tab)
    arrived(dt, tab, "recherche")
    pause(3)
    # 5. The second result opened in a new tab (Ctrl+click): headless Chromium records the
    # opener of such a tab, not of a target="_blank" link nor of window.open.
    dt.events.clear()
    click(dt, tab, "r2", modifiers=2)
    created = dt.wait_event("Target.targetCreated")
    while created["params"]["targetInfo"]["type"] != "page":
        created = dt.wait_event("Target.targetCreated")
    window = attach(dt, created["params"]["targetInfo"]["targetId"])
    arrived(dt, window, "vesuve")
    pause(5)
    # 6. An address typed in the new window.
    dt.call("Page.navigate", {"url": "http://www.musee-volcans.example/",
                              "transitionType": "typed"}, window)
    arrived(dt, window, "musee")
    pause(4)


# --- Firefox --------------------------------------------------------------------------------

def firefox_browse(profile, port):
    binary = shutil.which("firefox-esr") or shutil.which("firefox")
    if not binary:
        raise Skip("firefox-esr absent (paquet Debian firefox-esr)")
    marionette_port = marionette.free_port()
    marionette.write_prefs(profile, port, marionette_port)
    proc = subprocess.Popen([binary, "--headless", "--marionette", "--no-remote", "--profile",
                             profile, "about:blank"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            env=dict(os.environ, MOZ_HEADLESS="1"))
    try:
        client = marionette.Marionette(marionette_port)
        firefox_script(client)
        client.quit()
        proc.wait(timeout=60)
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    return profile


def firefox_script(ff):
    ff.navigate("http://www.trouvetout.example/accueil.html")
    pause(3)
    ff.type_into("q", QUERY + "\ue007")  # Enter
    ff.wait_url("recherche")
    pause(4)
    ff.click("r1")
    ff.wait_url("etna")
    pause(6)
    ff.back()
    ff.wait_url("recherche")
    pause(3)
    ff.click("r2")
    pause(5)
    ff.switch_to_new_window()
    ff.navigate("http://www.musee-volcans.example/")
    pause(4)


# --- The import and the analysis ------------------------------------------------------------

def digests(folder, names):
    found = {}
    for name in names:
        path = os.path.join(folder, name)
        if os.path.exists(path):
            with open(path, "rb") as f:
                found[name] = hashlib.sha256(f.read()).hexdigest()
    return found


def noon_zone():
    """A fixed time zone in which the browsing happens around noon. The import ends every
    session, and caps every display time, at midnight, so a run near midnight in a real zone
    would cut the scripted browsing in two or shorten its last page."""
    offset = time.gmtime().tm_hour - 12  # POSIX: the hours added to local time to get UTC
    return "MIDI%+d" % offset


ZONE = noon_zone()


def cli(program_dir, users, *args):
    result = subprocess.run([os.path.join(program_dir, "tovik-at-cli"), "--program-dir", program_dir,
                             "--users-dir", users] + list(args),
                            capture_output=True, text=True, env=dict(os.environ, TZ=ZONE))
    return result


def read_table(path):
    with open(path, "rb") as f:
        text = f.read().decode("cp1252")
    return list(csv.reader(io.StringIO(text)))


class Check:
    def __init__(self, browser):
        self.browser = browser
        self.failures = []

    def equal(self, what, got, expected):
        if got != expected:
            self.failures.append("%s: %s : %r au lieu de %r" % (self.browser, what, got, expected))


def check_import(check, program_dir, users, name, profile, database):
    names = [database, database + "-wal", database + "-journal"]
    before = digests(profile, names)
    result = cli(program_dir, users, "import-history", "--browser", check.browser, "--profile",
                 profile, "--user", name)
    check.equal("import-history", result.returncode, 0)
    check.equal("fichiers du navigateur après l'import", digests(profile, names), before)
    print(result.stdout, end="")
    sys.stderr.write(result.stderr)
    return result.returncode == 0


def page_rows(table):
    """The "Fin page" rows of the event table: (window, url, level, engine, kind, equation,
    duration, title)."""
    head = table[2]
    col = {title: i for i, title in enumerate(head)}
    rows = []
    for row in table[3:]:
        if len(row) > 4 and row[4] == "Fin page":
            rows.append((row[col["fenêtre"]], row[col["url page"]], row[col["niveau"]],
                         row[col["moteur"]], row[col["type de requête"]],
                         row[col["eq. de recherche"]], row[col["durée"]], row[col["titre"]]))
    return rows


ACCUEIL = ("http://www.trouvetout.example/accueil.html", "Appel", "Trouvetout", "Appel", "")
RESULTATS = (RESULTS, "Résultats", "Trouvetout", "Simple", QUERY)
ETNA = ("http://www.volcans.example/etna.html", "Site", "", "", "")
VESUVE = ("http://www.volcans.example/vesuve.html", "Site", "", "", "")
MUSEE = ("http://www.musee-volcans.example/", "Site", "", "", "")

# What each browser records of the scripted browsing: the pages shown (window, address, level,
# engine, kind of query, equation), their display times in seconds (the pauses of the script),
# the clicks and the result pages seen. Chromium records the return to the results with the Back
# button, and the tab opened with Ctrl+click with its opener (window 2); the display times are its
# own. Firefox records no visit for Back and no tab: its pages are in window 1, its display times
# estimated (until the next page; the last one capped at 10 minutes); the form sent is a link
# there, whose click is in the trace.
EXPECTED = {
    "chromium": {
        "pages": [("1",) + ACCUEIL, ("1",) + RESULTATS, ("1",) + ETNA, ("1",) + RESULTATS,
                  ("2",) + VESUVE, ("2",) + MUSEE],
        "seconds": [3, 4, 6, 3, 5, 4],
        "clicks": 2,
        "results": "2",
    },
    "firefox": {
        "pages": [("1",) + ACCUEIL, ("1",) + RESULTATS, ("1",) + ETNA, ("1",) + VESUVE,
                  ("1",) + MUSEE],
        "seconds": [3, 4, 9, 5, 600],
        "clicks": 3,
        "results": "1",
    },
}
TITLES = {ETNA[0]: "L'Etna, volcan d'Europe", VESUVE[0]: "Le Vésuve",
          MUSEE[0]: "Musée des volcans", RESULTS: "volcans actifs - Trouvetout",
          ACCUEIL[0]: "Trouvetout"}


def seconds_of(duration):
    if duration.count(":") != 2:
        return -1
    return sum(int(x) * f for x, f in zip(duration.split(":"), (3600, 60, 1)))


def check_analysis(check, users, name):
    expected = EXPECTED[check.browser]
    table = read_table(os.path.join(users, name, "at", name + "_event.csv"))
    rows = page_rows(table)
    check.equal("pages affichées", [r[:6] for r in rows], expected["pages"])
    check.equal("titres", [r[7] for r in rows], [TITLES[p[1]] for p in expected["pages"]])
    for i, seconds in enumerate(expected["seconds"]):
        duration = rows[i][6] if i < len(rows) else ""
        # The script's pauses, plus the time a page takes to come.
        if not seconds <= seconds_of(duration) <= seconds + 4:
            check.failures.append("%s: durée de la page %d : %s pour environ %d s"
                                  % (check.browser, i + 1, duration, seconds))
    clicks = [row for row in table[3:] if len(row) > 4 and row[4] == "Clic"]
    check.equal("clics", len(clicks), expected["clicks"])


def check_overview(check, users):
    table = read_table(os.path.join(users, "synthese_classe.csv"))
    head = next(row for row in table if "utilisateur" in row and "session" in row)
    col = {title: i for i, title in enumerate(head)}
    for row in table:
        if len(row) > 1 and row[1] == "total utilisateur" and row[0] == check.browser:
            check.equal("pages de résultats vues", row[col["pages de résultats vues"]],
                        EXPECTED[check.browser]["results"])
            check.equal("requêtes distinctes", row[col["requêtes distinctes"]], "1")
            check.equal("sites distincts", row[col["sites distincts"]], "2")
            check.equal("moteurs", row[col["moteurs"]], "1")
            return
    check.failures.append("%s: pas de ligne dans la synthèse de la classe" % check.browser)


def main():
    program_dir, work = sys.argv[1], sys.argv[2]
    browsers = sys.argv[3:] or ["chromium", "firefox"]
    shutil.rmtree(work, ignore_errors=True)
    users = os.path.join(work, "Users")
    os.makedirs(users)
    server = browser_sites.serve()
    imported, skipped, failures = [], [], []
    for browser in browsers:
        profile = os.path.join(work, browser + "-profile")
        os.makedirs(profile)
        try:
            folder = (chromium_browse if browser == "chromium" else firefox_browse)(
                profile, server.server_port)
        except Skip as why:
            skipped.append("%s : %s" % (browser, why))
            continue
        check = Check(browser)
        database = "History" if browser == "chromium" else "places.sqlite"
        if check_import(check, program_dir, users, browser, folder, database):
            imported.append(check)
        failures += check.failures
    server.shutdown()
    for reason in skipped:
        sys.stderr.write("ignoré : %s\n" % reason)
    if not imported and not failures:
        return SKIP
    result = cli(program_dir, users, "analyse-all")
    if result.returncode != 0:
        failures.append("analyse-all : %d\n%s" % (result.returncode, result.stderr))
    for check in imported:
        check_analysis(check, users, check.browser)
        check_overview(check, users)
        sessions = cli(program_dir, users, "sessions", check.browser).stdout.split("\n")
        timeline = cli(program_dir, users, "timeline", check.browser, "--session", sessions[0])
        check.equal("timeline", timeline.returncode, 0)
        failures += check.failures
    for failure in failures:
        sys.stderr.write("ÉCHEC %s\n" % failure)
    print("%d passed, %d failed" % (len(imported) - len({f.split(":")[0] for f in failures}),
                                    len({f.split(":")[0] for f in failures})))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
