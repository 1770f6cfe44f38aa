"""A miniature web for the browser tests, served on 127.0.0.1 only: the search engine
Trouvetout (defined by the shipped Moteurs/Moteur_generaliste.txt), its redirect page, and two
sites. Pages are chosen by the Host header, or by the absolute address of a request sent to it as
a proxy (Firefox), so that the browsers show the sites' own names."""
import html
import http.server
import threading
import urllib.parse

PAGES = {
    ("www.trouvetout.example", "/accueil.html"): (
        "Trouvetout", '<form action="/recherche"><input name="q" id="q"><input type="hidden" '
        'name="debut" value="0"><button id="go">Chercher</button></form>'),
    ("www.volcans.example", "/etna.html"): (
        "L'Etna, volcan d'Europe", '<p>Le plus haut volcan actif d\'Europe.</p>'
        '<a id="vesuve" href="/vesuve.html">Le Vésuve</a>'),
    ("www.volcans.example", "/vesuve.html"): ("Le Vésuve", "<p>Au-dessus de Naples.</p>"),
    ("www.musee-volcans.example", "/"): ("Musée des volcans", "<p>Collections.</p>"),
}


def results_page(query, packet):
    items = ('<a id="r1" href="/sortie?vers=http://www.volcans.example/etna.html">L\'Etna</a>'
             '<a id="r2" href="http://www.volcans.example/vesuve.html">Le Vésuve</a>')
    return ("%s - Trouvetout" % query, "<p>Résultats %s pour %s</p>%s" % (
        html.escape(packet), html.escape(query), items))


def page(host, path, query):
    if host == "www.trouvetout.example" and path == "/recherche":
        return results_page(query.get("q", [""])[0], query.get("debut", ["0"])[0])
    if host == "www.trouvetout.example" and path == "/":
        return PAGES[(host, "/accueil.html")]
    return PAGES.get((host, path))


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def reply(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        parts = urllib.parse.urlsplit(self.path)
        host = (parts.hostname or self.headers.get("Host", "")).split(":")[0].lower()
        query = urllib.parse.parse_qs(parts.query)
        if host == "www.trouvetout.example" and parts.path == "/sortie":
            self.reply(302, headers=[("Location", query.get("vers", ["/"])[0])])
            return
        found = page(host, parts.path, query)
        if found is None:
            self.reply(404, b"<html><head><title>Absent</title></head></html>")
            return
        title, body = found
        text = ('<!DOCTYPE html><html><head><meta charset="utf-8"><title>%s</title></head>'
                '<body>%s</body></html>' % (html.escape(title, quote=False), body))
        self.reply(200, text.encode("utf-8"), [("Content-Type", "text/html; charset=utf-8")])


def serve():
    """The server on a free port of 127.0.0.1, in a thread; returns it (server_port)."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server
