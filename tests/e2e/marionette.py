"""A small client of Firefox's Marionette protocol (length-prefixed JSON over TCP on 127.0.0.1),
and the profile preferences that keep the browser on the miniature web: every request through
the test's server as an HTTP proxy, no name resolution, no background traffic."""
import json
import socket
import time

ELEMENT = "element-6066-11e4-a52e-4f735466cecf"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def write_prefs(profile, proxy_port, marionette_port):
    prefs = {
        "marionette.port": marionette_port,
        "network.proxy.type": 1,
        "network.proxy.http": "127.0.0.1", "network.proxy.http_port": proxy_port,
        "network.proxy.ssl": "127.0.0.1", "network.proxy.ssl_port": proxy_port,
        "network.proxy.socks": "127.0.0.1", "network.proxy.socks_port": proxy_port,
        "network.proxy.no_proxies_on": "", "network.proxy.allow_hijacking_localhost": True,
        "network.proxy.socks_remote_dns": True, "network.dns.disabled": True,
        "network.trr.mode": 5, "network.dns.disablePrefetch": True, "network.prefetch-next": False,
        "network.captive-portal-service.enabled": False,
        "network.connectivity-service.enabled": False,
        "app.update.enabled": False, "app.update.auto": False, "app.normandy.enabled": False,
        "browser.safebrowsing.malware.enabled": False, "browser.safebrowsing.phishing.enabled": False,
        "browser.safebrowsing.downloads.enabled": False, "browser.safebrowsing.provider.google4.updateURL": "",
        "datareporting.policy.dataSubmissionEnabled": False,
        "datareporting.healthreport.uploadEnabled": False, "toolkit.telemetry.enabled": False,
        "browser.ping-centre.telemetry": False, "browser.newtabpage.enabled": False,
        "browser.startup.homepage_override.mstone": "ignore", "browser.aboutwelcome.enabled": False,
        "browser.shell.checkDefaultBrowser": False, "browser.search.update": False,
        "browser.region.network.url": "", "browser.topsites.contile.enabled": False,
        "extensions.update.enabled": False, "extensions.getAddons.cache.enabled": False,
        "media.gmp-manager.url": "", "services.settings.server": "http://127.0.0.1:%d/" % proxy_port,
        "browser.tabs.warnOnClose": False, "browser.sessionstore.resume_from_crash": False,
    }
    with open(profile + "/user.js", "w") as f:
        for name, value in prefs.items():
            f.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))


class Marionette:
    def __init__(self, port, timeout=60):
        deadline = time.time() + timeout
        while True:
            try:
                self.sock = socket.create_connection(("127.0.0.1", port), timeout=30)
                break
            except OSError:
                if time.time() > deadline:
                    raise
                time.sleep(0.2)
        self.next_id = 0
        self._read()  # the greeting
        self.command("WebDriver:NewSession", {"capabilities": {"alwaysMatch": {}}})

    def _read(self):
        length = b""
        while not length.endswith(b":"):
            chunk = self.sock.recv(1)
            if not chunk:
                raise RuntimeError("Marionette closed the connection")
            length += chunk
        size, data = int(length[:-1]), b""
        while len(data) < size:
            data += self.sock.recv(size - len(data))
        return json.loads(data)

    def command(self, name, params=None):
        self.next_id += 1
        data = json.dumps([0, self.next_id, name, params or {}]).encode()
        self.sock.sendall(b"%d:%s" % (len(data), data))
        while True:
            message = self._read()
            if message[0] == 1 and message[1] == self.next_id:
                if message[2]:
                    raise RuntimeError("%s: %s" % (name, message[2]))
                return message[3]

    def navigate(self, url):
        self.command("WebDriver:Navigate", {"url": url})

    def element(self, element_id):
        found = self.command("WebDriver:FindElement", {"using": "css selector",
                                                        "value": "#" + element_id})
        return found["value"][ELEMENT]

    def type_into(self, element_id, text):
        self.command("WebDriver:ElementSendKeys", {"id": self.element(element_id), "text": text})

    def click(self, element_id):
        self.command("WebDriver:ElementClick", {"id": self.element(element_id)})

    def back(self):
        self.command("WebDriver:Back")

    def wait_url(self, part, timeout=20):
        deadline = time.time() + timeout
        while part not in self.command("WebDriver:GetCurrentURL")["value"]:
            if time.time() > deadline:
                raise RuntimeError("the page %s did not come" % part)
            time.sleep(0.2)

    def switch_to_new_window(self):
        current = self.command("WebDriver:GetWindowHandle")["value"]
        for handle in self.command("WebDriver:GetWindowHandles"):
            if handle != current:
                self.command("WebDriver:SwitchToWindow", {"handle": handle})
                return

    def quit(self):
        try:
            self.command("Marionette:Quit", {"flags": ["eForceQuit"]})
        except (RuntimeError, OSError):
            pass
