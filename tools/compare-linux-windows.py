#!/usr/bin/env python3
"""Analyse one generated users folder with the Linux and the Windows tovik-at-cli and check that
they write byte-identical files.

usage: compare-linux-windows.py LINUX_CLI WINDOWS_CLI [SEED]

WINDOWS_CLI is a command that runs tovik-at-cli.exe (tools/wine-cli.sh). The users folder is made
from the bundled example users: each generated user gets a template's trace with its own name
(accented names too), its times shifted (one session runs past midnight) and some events left out
at random (fixed seed). Both builds run `analyse USER --all-sessions --per-session` for every
user, then `export --all`, on the same path, one after the other, so that every path they write
is the same text. analyses.txt holds the report as shown to people
(paths in the platform's form, the time of the analysis): it is compared once its separators and
dates are set aside; every other file byte for byte."""
import os, random, re, shutil, subprocess, sys, tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
EXAMPLES = os.path.join(ROOT, 'examples', 'Users')
LINE = re.compile(rb'^"(\d\d/\d\d/\d{4})","(\d\d):(\d\d):(\d\d)",(.*)$')


def shifted(line, minutes):
    m = LINE.match(line)
    if not m:
        return line
    total = (int(m[2]) * 3600 + int(m[3]) * 60 + int(m[4]) + minutes * 60) % 86400
    clock = b'%02d:%02d:%02d' % (total // 3600, total // 60 % 60, total % 60)
    return b'"' + m[1] + b'","' + clock + b'",' + m[5]


def make_user(users, template, name, minutes, rng):
    src = os.path.join(EXAMPLES, template)
    dst = os.path.join(users, name.decode('cp1252'))
    shutil.copytree(src, dst)
    for kind in ('', '_Histo'):
        old = os.path.join(dst, template + kind + '.csv')
        lines = open(old, 'rb').read().split(b'\r\n')
        os.remove(old)
        lines[1] = name
        body = []
        for line in lines[2:]:
            # Session openings stay, so that every session of the history is found.
            if kind == '' and b',1,"OSess"' not in line and line and rng.random() < 0.1:
                continue
            body.append(shifted(line, minutes) if kind == '' else line)
        path = os.path.join(dst, name.decode('cp1252') + kind + '.csv')
        open(path, 'wb').write(b'\r\n'.join(lines[:2] + body))


def generate(users, seed):
    rng = random.Random(seed)
    os.makedirs(users)
    names = []
    templates = [n for n in open(os.path.join(EXAMPLES, 'Users.txt'), 'rb').read().split()]
    for i, name in enumerate([b'dupont', b'\xe9l\xe8ve', b'jean-paul', b'nuit', b'b\xe9atrice',
                              b'x' * 40]):
        minutes = i * 7
        if name == b'nuit':
            minutes = 23 * 60 + 55 - 9 * 60  # the first session starts at 23:55
        make_user(users, templates[i % len(templates)].decode(), name, minutes, rng)
        names.append(name)
    # The user whose sessions show the cases of the research measures, for the export.
    make_user(users, 'moreau', b'ma\xeblle', 0, rng)
    names.append(b'ma\xeblle')
    open(os.path.join(users, 'Users.txt'), 'wb').write(b'\r\n'.join(names) + b'\r\n')
    return names


def run(cli, users, program, names):
    out = b''
    for name in names:
        cmd = [*cli, '--program-dir', program, '--users-dir', users, 'analyse',
               name.decode('cp1252'), '--all-sessions', '--per-session']
        res = subprocess.run(cmd, stdin=subprocess.DEVNULL, capture_output=True)
        if res.returncode != 0:
            sys.exit('%s: exit %d\n%s' % (' '.join(cmd), res.returncode,
                                           res.stderr.decode(errors='replace')))
        out += res.stdout
    # The export for statistics of every user, beside the users folder.
    cmd = [*cli, '--program-dir', program, '--users-dir', users, 'export', '--all', '--out',
           os.path.join(os.path.dirname(users), 'stats')]
    res = subprocess.run(cmd, stdin=subprocess.DEVNULL, capture_output=True)
    if res.returncode != 0:
        sys.exit('%s: exit %d\n%s' % (' '.join(cmd), res.returncode,
                                       res.stderr.decode(errors='replace')))
    return out


def files(folder):
    out = {}
    for d, _, names in os.walk(folder):
        for n in names:
            p = os.path.join(d, n)
            out[os.path.relpath(p, folder)] = open(p, 'rb').read()
    return out


DATE = re.compile(rb'\d\d/\d\d/\d{4}  ?\d\d:\d\d:\d\d')


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    linux, windows = [sys.argv[1]], [sys.argv[2]]
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 14
    with tempfile.TemporaryDirectory(prefix='tovik-compare-') as tmp:
        generated = os.path.join(tmp, 'generated')
        names = generate(generated, seed)
        work = os.path.join(tmp, 'work')
        results = {}
        for label, cli in (('linux', linux), ('windows', windows)):
            shutil.copytree(generated, os.path.join(work, 'Users'))
            program = os.path.join(work, 'prog')
            shutil.copytree(os.path.join(ROOT, 'data', 'Moteurs'), os.path.join(program, 'Moteurs'))
            shutil.copy(os.path.join(ROOT, 'data', 'pub.txt'), program)
            results[label] = (run(cli, os.path.join(work, 'Users'), program, names), files(work))
            os.rename(work, os.path.join(tmp, label))
        (out_l, files_l), (out_w, files_w) = results['linux'], results['windows']
        faults = []
        for name in sorted(set(files_l) | set(files_w)):
            a, b = files_l.get(name), files_w.get(name)
            if a is None or b is None:
                faults.append('%s written by %s only' % (name, 'Linux' if b is None else 'Windows'))
            elif name.endswith('analyses.txt'):
                if DATE.sub(b'D', a) != DATE.sub(b'D', b.replace(b'\\', b'/')):
                    faults.append('%s differs beyond separators and dates' % name)
            elif a != b:
                faults.append('%s differs' % name)
        if DATE.sub(b'D', out_l) != DATE.sub(b'D', out_w.replace(b'\\', b'/')):
            faults.append('the report blocks on standard output differ')
        written = sum(1 for n in files_l if os.sep + 'at' + os.sep in n)
        if faults:
            sys.exit('Linux and Windows builds differ:\n  ' + '\n  '.join(faults))
        print('Linux and Windows builds: %d files identical (%d users)' % (len(files_l), len(names)))
        if written == 0:
            sys.exit('nothing was written')


if __name__ == '__main__':
    main()
