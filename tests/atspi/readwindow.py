"""Reads the running program through the desktop accessibility bus, as a screen reader would.

Run inside a private D-Bus session (see run.sh): starts a virtual X display, switches the session's
accessibility on, starts the program, then on each reachable page (Ctrl+Tab between them) checks that
every showing input has a name, that nothing hidden is showing and that read-only inputs can be read
but say they are read-only and offer no editing, and prints what it read.
"""
import os
import signal
import subprocess
import sys
import time

import pyatspi

SKIP = 77
DEADLINE = 30  # seconds any one wait may take
INPUT_ROLES = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_CHECK_BOX,
               pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TABLE}
TEXT_ROLES = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY}
SHOWN_TABS = ['Duplicatas', 'Consulta', 'Análise Gráfica']
PAGES = ['Consulta', 'Análise Gráfica', 'Duplicatas']  # from the start page, Ctrl+Tab after Ctrl+Tab
# A few text inputs of each page, by name, and whether they take input.
EDITABLE_SAMPLES = {
    'Consulta': [('Documento', True), ('Valor em Aberto', False)],
    'Análise Gráfica': [('Data Final', True)],
    'Duplicatas': [('Nº Documento', False), ('Observação', False)],
}


def wait_for(what, condition):
    """Polls @condition (another process's state, which sends us no event) until it holds."""
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    raise TimeoutError(what)


def start_display():
    """A virtual X display on the first free number from 90 (below are the desktops' own); a number
    another run takes first makes that server end at once, and the next number is tried."""
    reason = 'Xvfb started no display'
    for number in range(90, 130):
        if os.path.exists(f'/tmp/.X{number}-lock'):
            continue
        display = f':{number}'
        try:
            server = subprocess.Popen(['Xvfb', display, '-screen', '0', '1600x900x24', '-nolisten', 'tcp'])
        except OSError as error:
            reason = str(error)
            break
        accepting = lambda: server.poll() is not None or subprocess.run(
            ['xdpyinfo', '-display', display], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0
        try:
            wait_for('the display', accepting)
        except TimeoutError:
            server.kill()
        if server.poll() is None:
            return server, display
    print(f'SKIPPED: no display server can start here ({reason})')
    sys.exit(SKIP)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name and app.childCount > 0:
            return app
    return None


def offers(accessible, query):
    """Whether @accessible offers the interface @query asks for."""
    try:
        query(accessible)
        return True
    except NotImplementedError:
        return False


def text_input(accessible):
    """How a text input reads: its name, whether it may be edited, and its text."""
    state = accessible.getState()
    return {'name': accessible.name,
            'editable': state.contains(pyatspi.STATE_EDITABLE),
            'read-only': state.contains(pyatspi.STATE_READ_ONLY),
            'editing offered': offers(accessible, lambda a: a.queryEditableText()),
            'text': accessible.queryText().getText(0, -1) if offers(accessible, lambda a: a.queryText()) else None}


def walk(accessible, parent_showing, report, depth=0):
    """Showing inputs below @accessible, the page tabs of the outermost strip, and objects showing
    under a hidden parent."""
    is_showing = showing(accessible)
    if is_showing and not parent_showing:
        report['hidden but showing'].append(f'{accessible.getRoleName()} {accessible.name!r}')
    role = accessible.getRole()
    if is_showing and role in INPUT_ROLES:
        report['inputs'].append(accessible.name)
    if is_showing and role in TEXT_ROLES:
        report['text inputs'].append(text_input(accessible))
    if role == pyatspi.ROLE_PAGE_TAB and depth <= report['strip depth']:
        if depth < report['strip depth']:
            report.update({'strip depth': depth, 'tabs': [], 'selected': []})
        if is_showing:
            report['tabs'].append(accessible.name)
            if accessible.getState().contains(pyatspi.STATE_SELECTED):
                report['selected'].append(accessible.name)
    if role in (pyatspi.ROLE_TABLE, pyatspi.ROLE_COMBO_BOX):
        return  # cells and list items are no inputs of their own
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            walk(child, is_showing, report, depth + 1)


def read_page(window):
    report = {'inputs': [], 'text inputs': [], 'tabs': [], 'selected': [], 'hidden but showing': [],
              'strip depth': 1000}
    walk(window, True, report)
    return report


def main():
    program = sys.argv[1]
    server, display = start_display()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM='xcb')
    subprocess.run(['dbus-send', '--session', '--print-reply', '--dest=org.a11y.Bus', '/org/a11y/bus',
                    'org.freedesktop.DBus.Properties.Set', 'string:org.a11y.Status', 'string:IsEnabled',
                    'variant:boolean:true'], check=True, stdout=subprocess.DEVNULL)
    process = subprocess.Popen([program], env=env)
    failures = []
    passed = 0
    try:
        app = wait_for('the program on the accessibility bus', lambda: application(os.path.basename(program)))
        window = app.getChildAtIndex(0)
        wait_for('the window showing', lambda: showing(window))
        print(f'window: {window.getRoleName()} {window.name!r}')
        if window.getRole() == pyatspi.ROLE_FRAME and window.name == 'Contas a Receber':
            passed += 1
        else:
            failures.append('the window reads as a frame named by its caption')
        for number, page in enumerate(PAGES):
            if number > 0:
                # No window manager gives the window the keyboard: focus it, then press the keys.
                window_id = subprocess.run(['xdotool', 'search', '--onlyvisible', '--pid', str(process.pid)], env=env,
                                           check=True, capture_output=True, text=True).stdout.split()[0]
                subprocess.run(['xdotool', 'windowfocus', '--sync', window_id, 'key', '--clearmodifiers', 'ctrl+Tab'],
                               env=env, check=True)
            report = wait_for(f'the page {page}', lambda: (lambda r: r if r['selected'] == [page] else None)(read_page(window)))
            inputs = report['inputs']
            named = [name for name in inputs if name and '&' not in name]
            print(f'{page}: {len(inputs)} showing inputs, {len(named)} named; '
                  f'e.g. {", ".join(repr(name) for name in named[:5])}')
            texts = report['text inputs']
            read_only = [text for text in texts if text['read-only'] or not text['editable']]
            print(f'{page}: {len(read_only)} of {len(texts)} text inputs read-only; '
                  f'e.g. {", ".join(repr(text["name"]) for text in read_only[:5])}')
            wrong = [text['name'] for text in texts
                     if text['editable'] == text['read-only'] or text['editable'] != text['editing offered']
                     or text['text'] is None]
            names = {text['name']: text for text in texts}
            checks = [
                (f'{page}: every showing input named', len(inputs) > 0 and len(named) == len(inputs)),
                (f'{page}: nothing hidden showing {report["hidden but showing"]}', not report['hidden but showing']),
                (f'{page}: the strip shows {report["tabs"]}', report['tabs'] == SHOWN_TABS),
                (f'{page}: read-only inputs readable, not editable and offering no editing; the others '
                 f'editable (wrong: {wrong})', not wrong),
            ]
            for name, editable in EDITABLE_SAMPLES[page]:
                checks.append((f'{page}: {name!r} {"editable" if editable else "read-only"}',
                               name in names and names[name]['editable'] == editable))
            for what, ok in checks:
                if ok:
                    passed += 1
                else:
                    failures.append(what)
    except TimeoutError as error:
        failures.append(f'timed out waiting for {error}')
    finally:
        process.send_signal(signal.SIGTERM)
        try:
            code = process.wait(DEADLINE)
        except subprocess.TimeoutExpired:
            process.kill()
            code = 'killed'
        server.terminate()
        server.wait()
    if code != 0:
        failures.append(f'the program ended with {code}')
    for failure in failures:
        print('FAILED:', failure)
    print(f'{passed} passed, {len(failures)} failed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
