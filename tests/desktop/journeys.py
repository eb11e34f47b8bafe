"""The journeys of the desktop rig, as a table of cases.

Each case names the journey, what it does, and, while the program still
fails it, the issue that mends it: such a case is an expected failure, and
the day it passes the rig says so and fails until the mark is taken off.
"""
import os
import re
import stat
import time

from rig import JourneyFailed

MENU = "Vallorn helper"
MENU_BUTTONS = ["Updates", "Ships", "Map", "Sell Prices", "Factions", "Base Prices", "Weaponry", "Secrets"]
# What each main menu button opens: the window's title, or None for the
# menu's own text panel.
OPENS = {"Updates": None, "Ships": "Ships", "Map": "Map", "Sell Prices": "Sell Prices of Commodities",
         "Factions": "Factions", "Base Prices": "Commodity Prices and Sellers",
         "Weaponry": "Weaponry, firepower and costs", "Secrets": "Secret Items"}


def check(condition, message):
    if not condition:
        raise JourneyFailed(message)


# ---- ways in --------------------------------------------------------------
def to_menu(w):
    w.keys("space")
    menu = w.wait_frame(MENU, "a key on the splash to reach the main menu")
    w.wait_for(lambda: w.active() == MENU, "the main menu to be the active window")
    return menu


def from_menu(w, button, title):
    menu = to_menu(w)
    w.click(w.need(menu, role="push button", name=button))
    return w.wait_frame(title)


def with_key(w, key, title):
    to_menu(w)
    w.keys(key)
    return w.wait_frame(title)


def with_listed_key(w, entry, title):
    """A window of our own by the key the keys page (F1) lists for it, read
    there as the reader hears it."""
    to_menu(w)
    w.keys("F1")
    page = w.wait_frame("Keys")
    rows = w.wait_for(lambda: [n.name for n in w.walk(page) if w.role(n) in ("list item", "table cell")],
                      "the keys page's entries")
    key = None
    for row in rows:
        if entry.lower() in row.lower():
            found = re.search(r"\b((?:Ctrl|Alt|Shift)\+(?:(?:Ctrl|Alt|Shift)\+)*\w+|F\d+)\b", row)
            if found:
                key = found.group(1)
                break
    check(key is not None, f"the keys page lists no key for {entry}")
    w.keys("Escape")
    w.wait_gone("Keys")
    w.keys(key.lower().replace("ctrl", "ctrl").replace("+", "+"))
    return w.wait_frame(title)


WAYS = {
    "base prices": lambda w: from_menu(w, "Base Prices", "Commodity Prices and Sellers"),
    "sell prices": lambda w: from_menu(w, "Sell Prices", "Sell Prices of Commodities"),
    "factions": lambda w: from_menu(w, "Factions", "Factions"),
    "ships": lambda w: from_menu(w, "Ships", "Ships"),
    "secrets": lambda w: from_menu(w, "Secrets", "Secret Items"),
    "weaponry": lambda w: from_menu(w, "Weaponry", "Weaponry, firepower and costs"),
    "map": lambda w: from_menu(w, "Map", "Map"),
    "system map": lambda w: system_map(w),
    "trade runs": lambda w: with_key(w, "ctrl+r", "Trade Runs"),
    "trade routes": lambda w: with_key(w, "ctrl+t", "Trade Routes"),
    "outfitting": lambda w: with_key(w, "ctrl+o", "Outfitting"),
    "find": lambda w: with_key(w, "ctrl+f", "Find"),
    "keys": lambda w: with_key(w, "F1", "Keys"),
    "compare": lambda w: with_listed_key(w, "Compare", "Compare"),
    "ships for traders": lambda w: with_listed_key(w, "Ships for Traders", "Ships for traders"),
    "pilot": lambda w: with_key(w, "ctrl+i", "Pilot"),
}


def system_map(w):
    """A system's map, opened from the universe map by Tab and Enter."""
    universe = from_menu(w, "Map", "Map")
    before = {f.name for f in w.frames()}
    tab_to(w, universe, "push button", "New London", limit=60)
    w.keys("Return")
    return w.wait_for(lambda: next((f for f in w.frames() if f.name not in before), None),
                      "Enter on a square of the universe map to open its system")


def combos(w, window):
    return [n for n in w.walk(window) if w.role(n) == "combo box"]


def list_open(w, combo):
    if w.has(combo, "expanded"):
        return True
    if any(w.role(c) == "list" and w.has(c, "showing") for c in w.children(combo)):
        return True
    return bool(w.popups())  # a list the reader is not shown, as the eye sees it


# ---- the journeys -----------------------------------------------------------
def splash_key_reaches_menu(w):
    to_menu(w)
    w.wait_for(lambda: w.frame("Tarnwick") is None, "the splash to go")


def menu_button_by_keys(w, key):
    """Every main menu button, reached by Tab and pressed by the key."""
    menu = to_menu(w)
    for caption in MENU_BUTTONS:
        for _ in range(len(MENU_BUTTONS) + 3):
            focus = w.focused()
            if focus is not None and w.role(focus) == "push button" and focus.name.strip() == caption:
                break
            w.keys("Tab")
        else:
            raise JourneyFailed(f"Tab never reached the button '{caption}'")
        title = OPENS[caption]
        if title is None:
            before = w.extents(menu)[2]
            w.keys(key)
            w.wait_for(lambda: w.extents(w.frame(MENU))[2] > before, f"{key} on '{caption}' to open the updates")
            continue
        w.keys(key)
        w.wait_frame(title, f"{key} on '{caption}' to open '{title}'")
        w.keys("Escape")
        menu = w.wait_frame(MENU, f"Esc on '{title}' to go back to the menu")


def esc_on_open_list(w, way, index):
    """Esc on an open drop-down list closes the list only; the next Esc goes back."""
    window = WAYS[way](w)
    title = window.name
    boxes = w.wait_for(lambda: combos(w, window), f"a drop-down list in '{title.strip()}'")
    check(len(boxes) > index, f"'{title.strip()}' has {len(boxes)} drop-down lists, not {index + 1}")
    box = boxes[index]
    w.click(box)
    w.wait_for(lambda: list_open(w, box), "the list to open")
    time.sleep(0.3)
    w.keys("Escape")
    w.wait_for(lambda: not list_open(w, box), "Esc to close the list")
    time.sleep(1.0)  # the player sees the list close before pressing Esc again
    check(w.frame(title) is not None, f"Esc on the open list closed the window '{title.strip()}'")
    w.keys("Escape")
    w.wait_gone(title)


def plan_row_puts_map_on_top(w, how):
    runs = WAYS["trade runs"](w)
    plan = w.need(runs, role="table", what="the plan")
    w.wait_for(lambda: w.find(runs, role="status bar", contains="Best run"), "the plan for the inputs shown")

    def click_a_row():
        # A later answer (the run proved best) puts new rows in the table: a
        # cell read a moment before may be gone by the click, and is read again.
        cell = next((c for c in w.children(plan) if w.role(c) == "table cell"), None)
        if cell is None:
            return False
        w.click(cell)
        return True
    w.wait_for(click_a_row, "a click on a plan row")
    w.keys(how)
    w.wait_frame("Star Map", f"{how} on a plan row to show the star map")
    w.wait_for(lambda: w.top() == "Star Map", "the star map at the top of the window stack")
    w.wait_for(lambda: w.active() == "Star Map", "the star map to be the active window")
    w.keys("Escape")
    w.wait_for(lambda: w.active() == "Trade Runs", "Esc on the map to return to Trade Runs")


def star_map(w):
    """Ctrl+G: the 47 systems, each heard by name and none over another; +
    zooms; Ctrl+M from a plan shows the run's stops."""
    to_menu(w)
    w.keys("ctrl+g")
    chart = w.wait_frame("Star Map")
    w.wait_for(lambda: w.active() == "Star Map", "the star map to be the active window")
    names = [m.name for m in MAP_SYSTEMS]

    def systems():
        found = {}
        for node in w.walk(chart):
            if w.role(node) == "push button":
                first = node.name.split(",")[0].strip()
                if first in names:
                    found[first] = w.extents(node)
        return found if len(found) == len(names) else None
    seen = w.wait_for(systems, "all 47 systems heard on the star map")
    boxes = list(seen.items())
    for i, (a, (ax, ay, aw, ah)) in enumerate(boxes):
        for b, (bx, by, bw, bh) in boxes[i + 1:]:
            check(ax + aw <= bx or bx + bw <= ax or ay + ah <= by or by + bh <= ay, f"{a} and {b} overlap")
    (x, y, width, _) = seen["New London"]
    (x2, _, _, _) = seen["Manchester"]
    apart = x2 - x
    w.keys("plus")
    w.wait_for(lambda: (lambda s: s is not None and s["Manchester"][0] - s["New London"][0] > apart)(systems()),
               "+ to zoom in")
    w.keys("Escape")
    w.wait_gone("Star Map")
    w.wait_for(lambda: w.active() == MENU, "the main menu to be active again")
    w.keys("ctrl+r")
    runs = w.wait_frame("Trade Runs")
    plan = w.need(runs, role="table", what="the plan")
    cell = w.wait_for(lambda: next((c for c in w.children(plan) if w.role(c) == "table cell"), None), "a plan row")
    w.click(cell)
    w.keys("ctrl+m")
    chart = w.wait_frame("Star Map", "Ctrl+M on a plan row to show the star map")
    w.wait_for(lambda: w.find(chart, role="push button", contains="origin of the run"), "the run's origin heard")
    w.wait_for(lambda: w.find(chart, role="push button", contains="stop 1 of the run"), "the run's first stop heard")


class _System:
    def __init__(self, name):
        self.name = name


MAP_SYSTEMS = [_System(n) for n in [
    "New London", "Manchester", "Cambridge", "Leeds", "Dublin", "Edinburgh", "Omega-3", "Omega-5", "Omega-7",
    "Omega-11", "Sigma-13", "Sigma-17", "Sigma-19", "Tau-23", "Tau-29", "Tau-31", "Tau-37", "Omicron Beta",
    "Omega-41", "Omicron Theta", "Unknown1", "Omicron Alpha", "Omicron Gamma", "Bering", "Hudson", "Magellan",
    "Cortez", "Kepler", "Galileo", "New Tokyo", "Shikoku", "Kyushu", "Honshu", "Hokkaido", "Chugoku", "Tohoku",
    "New York", "California", "Colorado", "Texas", "Alaska", "New Berlin", "Hamburg", "Stuttgart", "Frankfurt",
    "Dresden", "Unknown2"]]


def tab_to(w, window, role, name=None, limit=40):
    """Tab until the focus is on a control of that role (and name); its node.
    Tab goes to the window once it is active, and each press is heard before
    the next look, so a press still on its way never moves the focus from
    what was looked at."""
    title = window.name.strip()
    w.wait_for(lambda: w.active() == title, f"'{title}' to be the active window")
    for _ in range(limit):
        focus = w.focused()
        if focus is not None and w.role(focus) == role and (name is None or name.lower() in focus.name.lower()):
            return focus
        heard = len(w.heard)
        w.keys("Tab")
        deadline = time.monotonic() + 1.5
        while len(w.heard) == heard and time.monotonic() < deadline:
            time.sleep(0.03)
            w.pump()
    raise JourneyFailed(f"Tab never reached a {role}" + (f" named '{name}'" if name else "") +
                        f" in '{window.name.strip()}'")


def keys_base_prices(w):
    menu = to_menu(w)
    tab_to(w, menu, "push button", "Base Prices")
    w.keys("space")
    coms = w.wait_frame("Commodity Prices and Sellers")
    tab_to(w, coms, "combo box")
    w.type("ainu")
    w.keys("Return")
    price = w.need(coms, role="text", name="cobalt price at Ainu Depot", what="the cobalt price box, heard with its base")
    w.wait_for(lambda: (w.text(price) or "").strip().isdigit(), "a cobalt price at the chosen base")
    system = w.need(coms, role="text", name="system of Ainu Depot")
    check((w.text(system) or "").strip() != "", "the base's system is not shown")


def prices_by_tab(w):
    """Base Prices: the prices are one Tab stop, the arrows move among them,
    and each is heard with the base whose price it is, whatever the list
    shows since."""
    coms = WAYS["base prices"](w)
    base = tab_to(w, coms, "combo box")
    w.type("planet new l")
    w.keys("Return")
    w.wait_for(lambda: w.text(w.need(coms, role="text", name="system of Planet New London")) == "New London",
               "Get Info for Planet New London")
    price = tab_to(w, coms, "text", "price at Planet New London")
    check(price.name.startswith("alien artifacts price"), f"Tab reached {w.describe(price)} first")
    w.keys(*["Down"] * 13)
    food = w.wait_for(lambda: (lambda f: f if f is not None and f.name.startswith("food") else None)(w.focused()),
                      "Down to reach the food price")
    check(food.name == "food price at Planet New London", f"the food price is heard as {food.name!r}")
    check((w.text(food) or "").strip().isdigit(), f"the food price reads {w.describe(food)}")
    check("sold" in food.description, f"the food price does not say whether it is sold: {w.describe(food)}")
    # Tab leaves the prices at once: one stop for all.
    w.keys("Tab")
    after = w.wait_for(lambda: (lambda f: f if f is not None and f.name != food.name else None)(w.focused()),
                       "Tab to leave the prices")
    check("price" not in after.name, f"Tab went from one price to another: {w.describe(after)}")
    # The list moves on to another base: the prices shown are still heard as New London's.
    base = tab_to(w, coms, "combo box")
    w.keys("Down")
    w.wait_for(lambda: w.text(base) == "Planet New Tokyo", "Down to choose Planet New Tokyo in the list")
    w.keys("shift+Tab")
    back = w.wait_for(lambda: (lambda f: f if f is not None and "price" in f.name else None)(w.focused()),
                      "Shift+Tab to come back to the prices")
    check(back.name == "food price at Planet New London",
          f"back at the prices, the reader hears {w.describe(back)} while the list shows Planet New Tokyo")


def compare_one_item(w):
    """Compare with one column chosen shows and says its figures."""
    compare = WAYS["compare"](w)
    box = tab_to(w, compare, "combo box", "Column 1")
    if (w.text(box) or "") in ("", "(none)", "none chosen"):
        w.keys("Down")
    chosen = w.wait_for(lambda: (w.text(box) or "") not in ("", "(none)", "none chosen") and w.text(box),
                        "a ship in the first column")
    table = w.need(compare, role="table", name="figures side by side")

    def one_column():
        cells = table.queryTable()
        return cells.nColumns == 1 and cells.getColumnHeader(0).name == chosen
    w.wait_for(one_column, f"the figures of {chosen!r} alone")
    tx, ty, tw, th = w.extents(table)
    cells = table.queryTable()
    shown = []
    for r in range(cells.nRows):
        cell = cells.getAccessibleAt(r, 0)
        value = (w.text(cell) or cell.name or "").strip()
        x, y, cw, ch = w.extents(cell)
        inside = cw > 0 and x >= tx and x + cw <= tx + tw and y >= ty
        if value and any(ch.isdigit() for ch in value):
            check(inside, f"the figure {value!r} of row {r + 1} lies outside the table at {(x, y, cw, ch)}")
            shown.append(value)
    check(len(shown) >= 5, f"only {len(shown)} figures of {chosen!r} are shown: {shown}")


def heard_once(w):
    """One change of an input is heard as one answer, when typed, not digit by digit."""
    runs = WAYS["trade runs"](w)
    w.wait_for(lambda: w.find(runs, role="status bar", contains="Best run"), "the plan for the inputs shown")
    credits = tab_to(w, runs, "text", "credits")
    w.keys("ctrl+a")
    time.sleep(0.3)
    w.pump()
    w.said.clear()
    w.type("5000")
    w.wait_for(lambda: (w.text(credits) or "").replace(",", "").strip() == "5000", "the credits typed")
    def heard():
        w.pump()
        return any("Best run" in said for said in w.said)
    w.wait_for(heard, "the answer for 5,000 credits to be heard")
    time.sleep(3.0)  # what else comes is heard by then
    w.pump()
    answers = [said for said in w.said if not said.startswith("Planning")]
    check(len(answers) == 1, f"one change of the credits was heard as {len(answers)} answers: {answers}")
    check("Best run" in answers[0] and "best possible" in answers[0], f"the answer heard: {answers[0]!r}")
    check(len(w.said) == len(set(w.said)), f"a message was heard twice: {w.said}")


def keys_trade_run(w):
    runs = WAYS["trade runs"](w)
    first = w.wait_for(lambda: w.find(runs, role="status bar", contains="Best run"), "the plan for the hold shown")
    before = first.name
    hold = tab_to(w, runs, "text", "hold")
    w.keys("ctrl+a")
    w.type("140")
    tab_to(w, runs, "text", "credits")
    w.keys("ctrl+a")
    w.type("5000")
    w.keys("Return")
    # The plan is told on the window's status line, which the reader announces.
    def new_plan():
        status = w.find(runs, role="status bar", contains="Best run")
        return status if status is not None and status.name != before else None
    status = w.wait_for(new_plan, "a plan for the typed hold")
    check("profit" in status.name, f"the plan says {status.name!r}")
    w.keys("ctrl+m")
    w.wait_frame("Star Map", "Ctrl+M to draw the run on the star map")
    w.keys("Escape")
    w.wait_for(lambda: w.active() == "Trade Runs", "Esc on the map to return to Trade Runs")
    tab_to(w, runs, "push button", "Checklist")
    w.keys("space")
    checklist = w.wait_frame("Run Checklist")
    first = w.wait_for(lambda: w.focused(), "the checklist's step to have the focus")
    said = w.describe(first)
    w.keys("n")
    w.wait_for(lambda: w.describe(w.focused()) != said, "N to move to the next step")


def keys_outfitting(w):
    outfit = WAYS["outfitting"](w)
    ship = tab_to(w, outfit, "combo box", "Ship")  # a fit is for a ship: the player chooses one first
    w.type("defender")
    w.wait_for(lambda: w.text(ship) == "Defender", "typing to choose the Defender")
    tab_to(w, outfit, "text", "level")
    w.keys("ctrl+a")
    w.type("20")
    tab_to(w, outfit, "text", "budget")
    w.keys("ctrl+a")
    w.type("50000")

    def fitted():
        guns = [c for c in w.walk(outfit) if w.role(c) == "combo box" and c.name.lower().startswith("gun ")]
        return [g for g in guns if (w.text(g) or "").strip() not in ("", "(empty)", "none chosen")]
    check(w.wait_for(lambda: [c for c in w.walk(outfit) if w.role(c) == "combo box" and c.name.startswith("Gun ")],
                     "the Defender's gun mounts") and not fitted(), "the mounts are filled before Fit for me")
    tab_to(w, outfit, "push button", "Fit for me")
    w.keys("space")
    w.wait_for(fitted, "Fit for me to fill the mounts")
    w.wait_for(lambda: w.find(outfit, role="status bar"), "Fit for me to say what it found")


def keys_compare(w):
    to_menu(w)
    w.keys("F1")
    keys = w.wait_frame("Keys")
    entries = w.need(keys, role="table", what="the list of keys") if w.find(keys, role="table") else \
        w.need(keys, role="list", what="the list of keys")
    w.click(entries)
    w.keys("Home")  # from the first entry down, wherever the click landed
    for _ in range(60):
        focus = w.focused()
        if focus is not None and "compare" in focus.name.lower():
            break
        w.keys("Down")
    else:
        raise JourneyFailed("the keys page has no entry for Compare")
    w.keys("Return")
    compare = w.wait_frame("Compare", "Enter on the keys page's Compare entry to open Compare")
    chosen = []
    for column, downs in (("Column 1", 1), ("Column 2", 2)):
        box = tab_to(w, compare, "combo box", column)
        w.keys(*["Down"] * downs)
        chosen.append(w.wait_for(lambda: (w.text(box) or "") not in ("", "(none)", "none chosen") and w.text(box),
                                 f"Down to choose a ship in {column}"))
    check(chosen[0] != chosen[1], f"both columns chose {chosen[0]!r}")
    table = w.need(compare, role="table", name="figures side by side")

    def headings():
        cells = table.queryTable()
        return [cells.getColumnHeader(k).name for k in range(cells.nColumns)]
    w.wait_for(lambda: headings() == chosen, f"the comparison of {chosen[0]} and {chosen[1]}")


def keys_find_typo(w):
    to_menu(w)
    w.keys("ctrl+f")
    find = w.wait_frame("Find")
    w.type("manchestr")
    w.wait_for(lambda: w.find(find, contains="Manchester"), "Find to forgive the typo")
    w.keys("Return")
    w.wait_for(lambda: any("Manchester" in n.name for f in w.frames() if f.name.strip() != "Find"
                           for n in w.walk(f)), "Enter to open the match")


# The reader's walk: what every control says, and that Tab reaches every input.
INPUT_ROLES = {"push button", "combo box", "check box", "radio button", "table", "list", "spin button",
               "tree table", "toggle button"}


def takes_input(w, node):
    role = w.role(node)
    return role in INPUT_ROLES or (role == "text" and w.has(node, "editable"))
VALUE_ROLES = {"combo box", "text", "table cell", "spin button"}


def heard_problems(w, window):
    problems = []
    for node in w.walk(window, into_tables=True):
        role = w.role(node)
        name = node.name.strip()
        if role in ("image", "filler", "panel", "separator", "table row header", "scroll bar") and not name:
            continue  # decoration, or a part of a table the reader passes by
        if role in ("table column header",):
            continue
        if not name:
            problems.append(f"a {role} with no name at {w.extents(node)}")
            continue
        if role == "combo box":
            items = [c.name for lst in w.children(node) for c in w.children(lst)]
            if name in items:
                problems.append(f"drop-down {name!r} is named only by its chosen item")
            chosen = w.text(node)
            if not chosen and not any(i and (i in name or i in node.description) for i in items):
                problems.append(f"drop-down {name!r} does not say its chosen item")
        elif role in ("text", "spin button"):
            value = (w.text(node) or "").strip()
            if value and name == value:
                problems.append(f"{role} {name!r} is named only by its value")
        elif role == "table cell":
            value = (w.text(node) or name)
            try:
                table = node.parent.queryTable()
                index = node.getIndexInParent()
                column = table.getColumnAtIndex(index)
                header = table.getColumnHeader(column)
                has_header = header is not None and header.name.strip() != ""
            except Exception:
                has_header = False
            if not has_header and name == value.strip():
                problems.append(f"table cell {name!r} has no column header")
    return problems


def tab_problems(w, window):
    inputs = [n for n in w.walk(window) if takes_input(w, n) and w.has(n, "sensitive") and w.has(n, "showing")]
    reached = []
    for node in w.tab_through(len(inputs) + 4, candidates=inputs):
        try:
            reached.append((w.role(node), node.name, w.extents(node)))
        except Exception:
            pass  # gone since
    missed = [n for n in inputs if (w.role(n), n.name, w.extents(n)) not in reached]
    return [f"Tab never reaches {w.describe(n)}" for n in missed]


def reader_walk(w, way):
    window = WAYS[way](w)
    title = window.name.strip()
    w.wait_for(lambda: w.active() == title, f"'{title}' to be the active window")
    time.sleep(0.5)
    problems = heard_problems(w, window) + tab_problems(w, window)
    check(not problems, f"in '{window.name.strip()}' the reader finds:\n  " + "\n  ".join(problems[:25]) +
          (f"\n  … and {len(problems) - 25} more" if len(problems) > 25 else ""))


def pilot_survives_restart(w):
    """The pilot is kept: a ship and credits set by keys in Trade Runs, the
    program ended with Ctrl+Q and started again, and Trade Runs and Ships for
    Traders show them, read through the reader's tree."""
    runs = WAYS["trade runs"](w)
    ship = tab_to(w, runs, "combo box", "Ship")
    w.type("humpback")
    w.wait_for(lambda: w.text(ship) == "Humpback", "typing to choose the Humpback")
    hold = w.need(runs, role="text", name="hold")
    w.wait_for(lambda: (w.text(hold) or "").strip() == "140", "the Humpback's hold")
    typed = tab_to(w, runs, "text", "credits")
    w.keys("ctrl+a")
    w.type("25000")
    # As a player does, quit once the box shows what was typed.
    w.wait_for(lambda: (w.text(typed) or "").replace(",", "").strip() == "25000", "the credits typed")
    w.keys("ctrl+q")
    w.restart()
    runs = WAYS["trade runs"](w)
    ship = w.need(runs, role="combo box", name="Ship")
    w.wait_for(lambda: w.text(ship) == "Humpback", "the Humpback to be the ship again")
    hold = w.need(runs, role="text", name="hold")
    check((w.text(hold) or "").strip() == "140", f"the hold reads {w.text(hold)!r}")
    credits = w.need(runs, role="text", name="credits")
    check((w.text(credits) or "").strip() == "25,000", f"the credits read {w.text(credits)!r}")
    w.keys("ctrl+s")
    traders = w.wait_frame("Ships for traders")
    credits = w.need(traders, role="text", name="credits")
    w.wait_for(lambda: (w.text(credits) or "").strip() == "25,000", "Ships for Traders to show the pilot's credits")


def two_copies_follow_each_other(w):
    """Two copies of the program open at once share the pilot: credits typed
    in the second show in the first's open Trade Runs within a second or
    two, and Back to origin ticked in the first then keeps the second's
    credits, in both."""
    first = w.app
    runs1 = WAYS["trade runs"](w)
    credits1 = w.need(runs1, role="text", name="credits")
    loop1 = w.need(runs1, role="check box", contains="Back to origin")
    second = w.start_copy()
    w.use(second)
    runs2 = WAYS["trade runs"](w)
    typed = tab_to(w, runs2, "text", "credits")
    w.keys("ctrl+a")
    w.type("11111")
    w.wait_for(lambda: (w.text(typed) or "").replace(",", "").strip() == "11111", "the credits typed")
    w.use(first)
    w.wait_for(lambda: (w.text(credits1) or "").replace(",", "").strip() == "11111",
               "the first copy's Trade Runs to show the credits typed in the second", timeout=5)
    check(not w.has(loop1, "checked"), "Back to origin starts unticked")
    w.click(loop1)
    w.wait_for(lambda: w.has(loop1, "checked"), "Back to origin ticked in the first copy")
    w.use(second)
    loop2 = w.need(runs2, role="check box", contains="Back to origin")
    w.wait_for(lambda: w.has(loop2, "checked"), "the second copy to show Back to origin ticked", timeout=5)
    check((w.text(typed) or "").replace(",", "").strip() == "11111",
          f"the second copy's credits read {w.text(typed)!r} after the first's change")
    w.use(first)
    check((w.text(credits1) or "").replace(",", "").strip() == "11111",
          f"the first copy's credits read {w.text(credits1)!r} after its own change")


def settings_file_a_fifo(w):
    """A pipe where the settings file should be: the program never blocks on
    it. Trade Runs opens at once and says the file is not a file; a change
    still works while the program runs."""
    w.keys("space")
    w.wait_frame(MENU)
    w.keys("ctrl+q")
    w.wait_for(lambda: not w.running(), "the program to end")
    path = os.path.join(w.env["XDG_CONFIG_HOME"], "tarnwick", "tarnwick.ini")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.lexists(path):
        os.remove(path)
    os.mkfifo(path)
    w.restart()
    runs = WAYS["trade runs"](w)
    w.wait_for(lambda: any("is a pipe, not a file" in (n.name or "") + (w.text(n) or "") for n in w.walk(runs)),
               "Trade Runs to say the settings file is a pipe")
    typed = tab_to(w, runs, "text", "credits")
    w.keys("ctrl+a")
    w.type("7777")
    w.wait_for(lambda: (w.text(typed) or "").replace(",", "").strip() == "7777", "the credits typed")
    check(stat.S_ISFIFO(os.lstat(path).st_mode), "the pipe is still a pipe")


def read_only_folders(w):
    """As an ordinary user whose data and config folders and the files in
    them are read-only: the program starts with what was kept and plans, and
    a change typed is said at once not to be kept, in a window of its own
    over Trade Runs, with why."""
    runs = WAYS["trade runs"](w)
    typed = tab_to(w, runs, "text", "credits")
    w.keys("ctrl+a")
    w.type("3000")
    w.wait_for(lambda: (w.text(typed) or "").replace(",", "").strip() == "3000", "the credits typed")
    w.keys("ctrl+q")
    w.wait_for(lambda: not w.running(), "the program to end")
    for folder in (os.path.join(w.env["XDG_DATA_HOME"], "tarnwick"), os.path.join(w.env["XDG_CONFIG_HOME"], "tarnwick")):
        for name in os.listdir(folder):
            os.chmod(os.path.join(folder, name), 0o444)
        os.chmod(folder, 0o555)
    w.restart()
    runs = WAYS["trade runs"](w)
    typed = tab_to(w, runs, "text", "credits")
    check((w.text(typed) or "").replace(",", "").strip() == "3000", f"the credits kept read {w.text(typed)!r}")
    w.keys("ctrl+a")
    w.type("7777")
    box = w.wait_frame("Not kept", "a change not kept to be said at once")
    words = " ".join((n.name or "") + " " + (w.text(n) or "") for n in w.walk(box))
    check("Not kept" in words, f"the box says {words!r}")
    w.keys("Return")
    w.wait_gone("Not kept")
    w.wait_for(lambda: (w.text(typed) or "").replace(",", "").strip() == "7777", "the program to work on")


def keys_pilot_edits_everything(w):
    """The whole pilot edited in the Pilot window by keys alone, read back
    through the reader's tree: ship and its own hold, credits, level, home
    base, and an avoid list entry added and removed; Trade Runs follows, and
    all of it is there after a new start."""
    window = WAYS["pilot"](w)

    def enter(name, text):
        box = tab_to(w, window, "text", name)
        w.keys("ctrl+a")
        w.type(text)
        w.keys("Return")
        return box
    ship = tab_to(w, window, "combo box", "ship")
    w.type("humpback")
    w.wait_for(lambda: w.text(ship) == "Humpback", "typing to choose the Humpback")
    hold = w.need(window, role="text", name="hold")
    w.wait_for(lambda: (w.text(hold) or "").strip() == "140", "the Humpback's hold")
    enter("hold", "120")
    w.need(window, role="status bar", contains="Your own hold: 120", what="the own hold said")
    enter("credits", "12345")
    enter("level", "17")
    base = tab_to(w, window, "combo box", "home base")
    w.type("new london")
    w.wait_for(lambda: "New London" in (w.text(base) or ""), "typing to choose Planet New London")
    choice = tab_to(w, window, "combo box", "to avoid")
    time.sleep(1.2)  # a pause starts the typing afresh
    w.type("navy")
    w.wait_for(lambda: w.text(choice) == "Navy (faction)", "typing to choose the Navy")
    tab_to(w, window, "push button", "add to the avoid list")
    w.keys("space")
    w.need(window, role="list item", name="Navy (faction)", what="the Navy on the avoid list")
    w.need(window, role="label", contains="flies the Humpback, hold 120", what="the hold beside the ship")
    w.need(window, role="label", contains="12,345 credits", what="the credits in the summary")
    tab_to(w, window, "list", "avoid list")
    w.keys("Delete")
    w.wait_for(lambda: w.find(window, role="list item", name="Navy (faction)") is None, "Delete to remove the Navy")
    tab_to(w, window, "push button", "add to the avoid list")  # the Navy is still chosen
    w.keys("space")
    w.need(window, role="list item", name="Navy (faction)", what="the Navy added again")

    w.keys("ctrl+r")
    runs = w.wait_frame("Trade Runs")
    ship = w.need(runs, role="combo box", name="Ship")
    w.wait_for(lambda: w.text(ship) == "Humpback", "Trade Runs to show the pilot's ship")
    check((w.text(w.need(runs, role="text", name="hold")) or "").strip() == "120", "Trade Runs shows another hold")
    check((w.text(w.need(runs, role="text", name="credits")) or "").strip() == "12,345",
          "Trade Runs shows other credits")
    w.keys("ctrl+q")
    w.restart()
    window = WAYS["pilot"](w)
    ship = w.need(window, role="combo box", name="ship")
    w.wait_for(lambda: w.text(ship) == "Humpback", "the Humpback after a new start")
    for name, value in [("hold", "120"), ("credits", "12,345"), ("level", "17")]:
        box = w.need(window, role="text", name=name)
        check((w.text(box) or "").strip() == value, f"after a new start the {name} reads {w.text(box)!r}")
    w.need(window, role="list item", name="Navy (faction)", what="the Navy on the avoid list after a new start")


def responsive_while_planning(w):
    """While the slowest plans are computed, the window answers the reader."""
    runs = WAYS["trade runs"](w)
    boxes = combos(w, runs)
    hops, jumps = boxes[2], boxes[3]
    w.click(w.need(runs, role="check box", contains="No base twice"))
    w.click(hops)
    w.keys("End", "Return")
    time.sleep(0.2)
    slowest = 0.0
    w.click(jumps)
    w.keys("Down", "Down", "Down", "Return")  # each change starts a long plan
    for _ in range(10):
        start = time.monotonic()
        runs.name  # the reader asks the window its name
        w.has(runs, "showing")
        slowest = max(slowest, time.monotonic() - start)
        time.sleep(0.1)
    check(slowest < 0.5, f"the window took {slowest:.1f} s to answer the reader while planning")


JOURNEYS = []


def journey(name, run, xfail=None, **args):
    JOURNEYS.append((name, run, args, xfail))


journey("splash_key_reaches_menu", splash_key_reaches_menu)
journey("menu_buttons_by_tab_and_space", menu_button_by_keys, key="space")
journey("menu_buttons_by_tab_and_enter", menu_button_by_keys, key="Return")
for way, index in [("base prices", 0), ("sell prices", 0), ("factions", 0), ("ships", 0), ("secrets", 0),
                   ("trade runs", 0), ("trade runs", 1), ("outfitting", 0), ("ships for traders", 0),
                   ("trade routes", 0)]:
    journey(f"esc_on_open_list_{way.replace(' ', '_')}_{index + 1}", esc_on_open_list, way=way, index=index)
journey("plan_row_enter_puts_map_on_top", plan_row_puts_map_on_top, how="Return")
journey("plan_row_ctrl_m_puts_map_on_top", plan_row_puts_map_on_top, how="ctrl+m")
journey("star_map_systems_zoom_and_run", star_map)
journey("keys_base_prices", keys_base_prices)
journey("keys_trade_run_map_checklist", keys_trade_run)
journey("keys_outfitting_fit_for_me", keys_outfitting)
journey("keys_compare_two_ships", keys_compare)
journey("keys_find_typo", keys_find_typo)
journey("prices_by_tab_heard_with_their_base", prices_by_tab)
journey("compare_one_item_heard_and_shown", compare_one_item)
journey("answers_heard_once", heard_once)
for way in ["base prices", "sell prices", "factions", "ships", "secrets", "weaponry", "map", "system map",
            "trade runs", "trade routes", "outfitting", "compare", "ships for traders", "find", "keys", "pilot"]:
    journey(f"reader_walk_{way.replace(' ', '_')}", reader_walk, way=way)
journey("responsive_while_planning", responsive_while_planning)
journey("pilot_survives_restart", pilot_survives_restart)
journey("two_copies_follow_each_other", two_copies_follow_each_other)
journey("settings_file_a_fifo", settings_file_a_fifo)
journey("read_only_folders", read_only_folders, as_user=True)
journey("keys_pilot_edits_everything", keys_pilot_edits_everything)
