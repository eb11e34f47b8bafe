"""The desktop rig: the real program met as a player meets it.

Each World starts its own X display (Xvfb on a free number), a window
manager (openbox), a private D-Bus session bus with the accessibility bus
on it, and the real tarnwick binary with the data set beside it, HOME and
the XDG folders in a temporary folder. Input goes in only as real X events
(xdotool, through XTest); what the program shows is read only as a screen
reader reads it (the AT-SPI tree) and as the window manager sees it (the
stacking order and the active window). Nothing inside the program exists
for these tests. Leaving the World ends every process it started, by id.

Not for logic or layouts: those are tested in-process, offscreen.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# A wait on a busy two-core machine running a sanitizer build.
WAIT = float(os.environ.get("TARNWICK_DESKTOP_WAIT", "10"))


class JourneyFailed(AssertionError):
    pass


def _run(args, env, timeout=10, check=True):
    done = subprocess.run(args, env=env, capture_output=True, text=True, timeout=timeout)
    if check and done.returncode != 0:
        raise RuntimeError(f"{args[0]} failed: {done.stderr.strip()}")
    return done.stdout


class World:
    def __init__(self, program_dir, journey, artifacts):
        self.program_dir = program_dir
        self.journey = journey
        self.artifacts = artifacts
        self.groups = []  # process groups started here, ended on leaving
        self.app = None
        self._atspi = None

    # ---- the world --------------------------------------------------------
    def __enter__(self):
        self.tmp = tempfile.mkdtemp(prefix="tarnwick-desktop-")
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _spawn(self, args, env, **kw):
        proc = subprocess.Popen(args, env=env, start_new_session=True, **kw)
        self.groups.append(proc)
        return proc

    def _start(self):
        home = os.path.join(self.tmp, "home")
        runtime = os.path.join(self.tmp, "runtime")
        for folder in (home, runtime):
            os.makedirs(folder, mode=0o700)
        env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "DBUS_", "XDG_", "DISPLAY"))}
        env.update(HOME=home, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local/share"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"))
        # Xvfb picks a free display number and tells it on a pipe.
        read_end, write_end = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24",
                     "-nolisten", "tcp", "-noreset"], env, pass_fds=(write_end,),
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + WAIT
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip():
            raise RuntimeError("Xvfb did not start")
        env["DISPLAY"] = ":" + number.decode().strip()
        # A private session bus; the accessibility bus is started on it
        # before the program, so the program finds it at once.
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        _run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
              "org.a11y.Bus.GetAddress"], env)
        self._spawn(["openbox", "--sm-disable"], env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env = env
        self.wait_for(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in _run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env, check=False), "the window manager to start")
        # The program, copied with its data set into a folder of its own.
        program = os.path.join(self.tmp, "program")
        os.makedirs(program)
        for name in os.listdir(self.program_dir):
            if name == "tarnwick" or name.lower().endswith(".dll"):
                shutil.copy2(os.path.join(self.program_dir, name), program)
        app_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       ASAN_OPTIONS="detect_leaks=0")
        self.log = open(os.path.join(self.tmp, "program.log"), "w")
        wrap = os.environ.get("TARNWICK_DESKTOP_WRAP", "").split()  # a debugger, when chasing a failure
        self._app_args = wrap + [os.path.join(program, "tarnwick")]
        self._app_env = app_env
        self.app = self._spawn(self._app_args, app_env, stdout=self.log, stderr=subprocess.STDOUT)
        # The reader's side joins the same buses.
        os.environ["DISPLAY"] = env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = env["DBUS_SESSION_BUS_ADDRESS"]
        import pyatspi  # after the bus address is known
        from gi.repository import GLib
        self._atspi = pyatspi
        self._context = GLib.MainContext.default()
        self._focus = None
        self.heard = []  # every control the reader heard take the focus, in order
        pyatspi.Registry.registerEventListener(self._on_focus, "object:state-changed:focused")
        self.said = []  # every message a status line sent the reader, in order
        pyatspi.Registry.registerEventListener(self._on_name, "object:property-change:accessible-name")
        self.wait_for(lambda: self.frame("Tarnwick") is not None, "the splash to show", timeout=3 * WAIT)

    def __exit__(self, kind, value, trace):
        for proc in reversed(self.groups):
            try:
                os.killpg(proc.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for proc in reversed(self.groups):
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(proc.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                proc.wait(timeout=5)
            if proc.stdout:
                proc.stdout.close()
        if getattr(self, "log", None):
            self.log.close()
        shutil.rmtree(self.tmp, ignore_errors=True)
        return False

    def running(self):
        return self.app is not None and self.app.poll() is None

    def restart(self):
        """Starts the program again once it has ended, in the same home and
        config folder, as a player starts it the next evening."""
        self.wait_for(lambda: not self.running(), "the program to end")
        self.wait_for(lambda: self.application() is None, "the program to leave the reader's tree")
        self.app = self._spawn(self._app_args, self._app_env, stdout=self.log, stderr=subprocess.STDOUT)
        self.wait_for(lambda: self.frame("Tarnwick") is not None, "the splash to show again", timeout=3 * WAIT)

    def program_output(self):
        try:
            with open(os.path.join(self.tmp, "program.log")) as f:
                return f.read()
        except OSError:
            return ""

    # ---- waiting ----------------------------------------------------------
    def wait_for(self, condition, what, timeout=WAIT):
        deadline = time.monotonic() + timeout
        last = None
        while True:
            try:
                value = condition()
                if value:
                    return value
            except Exception as error:  # the tree changes under the reader
                last = error
            if time.monotonic() > deadline:
                raise JourneyFailed(f"waited {timeout:.0f} s for {what}" + (f" (last error: {last})" if last else ""))
            time.sleep(0.1)

    # ---- input, as a player gives it --------------------------------------
    def keys(self, *names):
        """X key presses through XTest: "Tab", "shift+Tab", "ctrl+r", "Escape"."""
        for name in names:
            _run(["xdotool", "key", "--clearmodifiers", name], self.env)
            time.sleep(0.08)

    def tab_through(self, count, candidates=None):
        """Presses Tab count times, one at a time; every control the reader
        heard take the focus on the way (or, after a Tab it heard nothing
        of, the one of the candidates, else of the active window, that it
        finds focused)."""
        self.pump()
        self.heard = []
        reached = []
        for _ in range(count):
            before = len(self.heard)
            _run(["xdotool", "key", "--clearmodifiers", "Tab"], self.env)
            deadline = time.monotonic() + 1.5
            while len(self.heard) == before and time.monotonic() < deadline:
                time.sleep(0.03)
                self.pump()
            if len(self.heard) == before:
                found = None
                for node in candidates or []:
                    try:
                        if self.has(node, "focused"):
                            found = node
                            break
                    except Exception:
                        pass
                reached.append(found if candidates is not None else self.focused_in_tree())
        time.sleep(0.5)
        self.pump()  # a busy program's last answers
        return self.heard + [node for node in reached if node is not None]

    def type(self, text):
        _run(["xdotool", "type", "--delay", "30", text], self.env)
        time.sleep(0.1)

    def click(self, node, button=1, double=False):
        """A click at the middle of a control, its place read from the tree."""
        x, y, w, h = self.extents(node)
        if w <= 0 or h <= 0:
            raise JourneyFailed(f"{self.describe(node)} has no place on screen to click")
        args = ["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click"]
        if double:
            args += ["--repeat", "2"]
        _run(args + [str(button)], self.env)
        time.sleep(0.1)

    # ---- reading, as a screen reader reads --------------------------------
    @property
    def atspi(self):
        return self._atspi

    def applications(self):
        desktop = self.atspi.Registry.getDesktop(0)
        return [app for app in desktop if app is not None and app.name == "Tarnwick"]

    def application(self):
        """The copy of the program being read (the one started last by
        start_copy once use() has chosen it)."""
        apps = self.applications()
        if len(apps) > 1 and self.app is not None:
            for app in apps:
                try:
                    if app.get_process_id() == self.app.pid:
                        return app
                except Exception:
                    pass
        return apps[0] if apps and (len(apps) == 1 or os.environ.get("TARNWICK_DESKTOP_WRAP")) else None

    def start_copy(self):
        """Starts another copy of the program beside the running one, in the
        same home and folders, as a player opens it twice; its process."""
        proc = self._spawn(self._app_args, self._app_env, stdout=self.log, stderr=subprocess.STDOUT)

        def joined():
            for app in self.applications():
                try:
                    if app.get_process_id() == proc.pid:
                        return True
                except Exception:
                    pass
            return False
        self.wait_for(joined, "the second copy to join the reader's tree", timeout=3 * WAIT)
        return proc

    def use(self, proc):
        """Reads the given copy of the program from now on."""
        self.app = proc

    def frames(self, showing=True):
        app = self.application()
        if app is None:
            return []
        return [f for f in app if f is not None and (not showing or self.has(f, "showing"))]

    def frame(self, caption, showing=True):
        """The window whose title is the caption (blanks around it aside)."""
        for f in self.frames(showing):
            if f.name.strip() == caption.strip():
                return f
        return None

    def wait_frame(self, caption, what=None):
        return self.wait_for(lambda: self.frame(caption), what or f"the window '{caption}' to show")

    def wait_gone(self, caption):
        return self.wait_for(lambda: self.frame(caption) is None, f"the window '{caption}' to hide")

    def has(self, node, state):
        return node.getState().contains(getattr(self.atspi, "STATE_" + state.upper()))

    def role(self, node):
        return node.getRoleName()

    def extents(self, node):
        e = node.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def children(self, node):
        return [c for c in node if c is not None]

    def walk(self, node, showing=True, into_tables=False, depth=0):
        """The controls under a node, depth first; hidden ones left out."""
        for child in self.children(node):
            if showing and not self.has(child, "showing"):
                continue
            yield child
            role = self.role(child)
            if role in ("table", "tree table") and not into_tables:
                continue
            if role in ("combo box",):
                continue
            if depth < 6:
                yield from self.walk(child, showing, into_tables, depth + 1)

    def find(self, root, role=None, name=None, contains=None, showing=True):
        for node in self.walk(root, showing):
            if role and self.role(node) != role:
                continue
            if name is not None and node.name.strip() != name:
                continue
            if contains is not None and contains.lower() not in node.name.lower():
                continue
            return node
        return None

    def need(self, root, what=None, **query):
        return self.wait_for(lambda: self.find(root, **query), what or f"a control {query}")

    def _on_focus(self, event):
        if event.detail1:
            self._focus = event.source
            self.heard.append(event.source)

    def _on_name(self, event):
        try:
            name = event.any_data if isinstance(event.any_data, str) else event.source.name
            if self.role(event.source) == "status bar" and name.strip():
                self.said.append(name.strip())
        except Exception:
            pass  # gone since

    def pump(self):
        """Lets the reader hear what the program has said since last time."""
        while self._context.iteration(False):
            pass

    def focused(self):
        """The control with the keyboard focus, as the reader last heard of it;
        the tree is searched when it has heard nothing yet."""
        self.pump()
        node = self._focus
        try:
            if node is not None and self.has(node, "focused") and self.has(node, "showing"):
                return node
        except Exception:
            pass
        return self.focused_in_tree()

    def focused_in_tree(self):
        """The control with the keyboard focus, in the active window."""
        for f in self.frames():
            if not self.has(f, "active"):
                continue
            if self.has(f, "focused"):
                return f
            for node in self.walk(f, into_tables=True):
                if self.has(node, "focused"):
                    return node
        return None

    def text(self, node):
        try:
            t = node.queryText()
            return t.getText(0, -1)
        except NotImplementedError:
            return None
        except Exception:
            return None

    def describe(self, node):
        if node is None:
            return "nothing"
        extra = ""
        t = self.text(node)
        if t:
            extra = f", text {t!r}"
        desc = f", described {node.description!r}" if node.description else ""
        return f"{node.name!r}, {self.role(node)}{desc}{extra}"

    # ---- the window manager's view ----------------------------------------
    def stack(self):
        """Titles of the managed windows, bottom to top."""
        out = _run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], self.env, check=False)
        ids = [w.strip() for w in out.split("#", 1)[-1].split(",") if w.strip().startswith("0x")]
        return [self.title(w) for w in ids]

    def active(self):
        out = _run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], self.env, check=False)
        wid = out.split("#", 1)[-1].strip().split(",")[0].strip()
        return self.title(wid) if wid.startswith("0x") and int(wid, 16) else None

    def title(self, wid):
        out = _run(["xprop", "-id", wid, "_NET_WM_NAME"], self.env, check=False)
        if "=" in out:
            return out.split("=", 1)[1].strip().strip('"').strip()
        return None

    def popups(self):
        """The program's windows shown over the others without the window
        manager: open lists, menus and tips (the managed windows sit one level
        down, inside the window manager's frames)."""
        out = _run(["xdotool", "search", "--maxdepth", "1", "--onlyvisible", "--class", "tarnwick"],
                   self.env, check=False)
        return [w for w in out.split() if w.strip()]

    def top(self):
        stack = self.stack()
        return stack[-1] if stack else None

    # ---- what a failure leaves behind -------------------------------------
    def report(self):
        lines = []
        try:
            lines.append(f"focus: {self.describe(self.focused())}")
        except Exception as error:
            lines.append(f"focus: unreadable ({error})")
        try:
            lines.append("showing windows: " + ", ".join(repr(f.name.strip()) for f in self.frames()))
        except Exception as error:
            lines.append(f"windows: unreadable ({error})")
        try:
            lines.append(f"window stack, bottom to top: {self.stack()}; active: {self.active()!r}")
        except Exception as error:
            lines.append(f"stack: unreadable ({error})")
        try:
            os.makedirs(self.artifacts, exist_ok=True)
            shot = os.path.join(self.artifacts, self.journey + ".png")
            _run(["import", "-window", "root", shot], self.env, timeout=20)
            lines.append(f"screenshot: {shot}")
        except Exception as error:
            lines.append(f"screenshot: none ({error})")
        if not self.running():
            lines.append(f"the program has ended (exit {self.app.returncode})")
        out = self.program_output().strip()
        if out:
            lines.append("program output (last lines):\n  " + "\n  ".join(out.splitlines()[-15:]))
        return "\n".join(lines)
