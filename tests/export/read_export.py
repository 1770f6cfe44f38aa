#!/usr/bin/env python3
"""The export for statistics read the way a researcher reads it: with pandas, or with R's readr,
every column of every table with the type datapackage.json gives it, then a few figures of the
example class checked.

usage: read_export.py pandas|readr TOVIK_AT_CLI SOURCE_DIR

Exit 77 (skipped) when pandas, or Rscript with readr, is missing."""
import json, os, shutil, subprocess, sys, tempfile

SKIP = 77
DATETIME_FORMAT = '%Y-%m-%dT%H:%M:%S'


def export(cli, source, work):
    program = os.path.join(work, 'prog')
    os.makedirs(program)
    with open(os.path.join(program, 'tovik.ini'), 'wb') as f:
        f.write(b"[PASSWORD]\r\n' CODE=\r\n")
    shutil.copytree(os.path.join(source, 'data', 'Moteurs'), os.path.join(program, 'Moteurs'))
    shutil.copy(os.path.join(source, 'data', 'pub.txt'), program)
    users = os.path.join(work, 'Users')
    shutil.copytree(os.path.join(source, 'examples', 'Users'), users)
    out = os.path.join(work, 'stats')
    res = subprocess.run([cli, '--program-dir', program, '--users-dir', users, 'export', 'moreau',
                          'garnier', 'roux', '--out', out], stdin=subprocess.DEVNULL,
                         capture_output=True, text=True)
    if res.returncode != 0 or res.stdout != out + '\n':
        sys.exit('export failed (%d): %s%s' % (res.returncode, res.stdout, res.stderr))
    with open(os.path.join(out, 'datapackage.json'), encoding='utf-8') as f:
        return out, json.load(f)


def check_package(package):
    for resource in package['resources']:
        for field in resource['schema']['fields']:
            for key in ('name', 'type', 'unit', 'description'):
                if key not in field:
                    sys.exit('%s.%s has no %s' % (resource['name'], field.get('name'), key))


def read_with_pandas(folder, package):
    try:
        import pandas as pd
    except ImportError:
        # Debian's python3-pandas belongs to Debian's interpreter, which another one on the path
        # may hide.
        system = '/usr/bin/python3'
        if os.path.exists(system) and os.path.realpath(sys.executable) != os.path.realpath(system):
            os.execv(system, [system, os.path.abspath(__file__), *sys.argv[1:]])
        print('pandas missing (Debian package python3-pandas): skipped')
        sys.exit(SKIP)
    expected = {'integer': 'Int64', 'number': 'float64', 'boolean': 'boolean',
                'string': 'string', 'datetime': 'datetime64[ns]'}
    tables = {}
    for resource in package['resources']:
        fields = resource['schema']['fields']
        dtypes = {f['name']: expected[f['type']] for f in fields if f['type'] != 'datetime'}
        dates = [f['name'] for f in fields if f['type'] == 'datetime']
        table = pd.read_csv(os.path.join(folder, resource['path']), encoding='utf-8',
                            dtype=dtypes, keep_default_na=False, na_values=[''])
        for name in dates:
            table[name] = pd.to_datetime(table[name], format=DATETIME_FORMAT)
        for f in fields:
            got = str(table[f['name']].dtype)
            if got != expected[f['type']]:
                sys.exit('%s.%s: %s, not %s' % (resource['name'], f['name'], got,
                                                 expected[f['type']]))
        tables[resource['name']] = table
    m = tables['measures'].set_index(['user', 'session'])
    q = tables['queries'].set_index(['user', 'session', 'query'])
    c = tables['clicks'].set_index(['user', 'session', 'click'])
    checks = [
        (m.loc[('moreau', 9), 'deepest_packet'], 20),
        (m.loc[('moreau', 9), 'result_pages_per_query'], 3.0),
        (m.loc[('moreau', 5), 'clicks_per_query'], 0.5),
        (m.loc[('moreau', 10), 'mean_site_page_s'] is pd.NA, True),
        (q.loc[('moreau', 5, 2), 'change'], 'même requête, autre moteur'),
        (q.loc[('moreau', 6, 3), 'equation'], 'cœur des volcans'),
        (c.loc[('moreau', 1, 1), 'through_redirect'], True),
        (c.loc[('moreau', 1, 1), 'reading_s'], 80),
        (tables['sessions'].set_index(['user', 'session']).loc[('moreau', 12), 'opened'],
         pd.Timestamp('2026-12-05T10:00:00')),
        (len(tables['sessions']), 12 + 3 + 3),
    ]
    # The keys join: the landing page of each click is a page view of its session.
    landed = tables['clicks'].merge(tables['page_views'],
                                    left_on=['user', 'session', 'landing_view'],
                                    right_on=['user', 'session', 'view'], suffixes=('', '_view'))
    checks.append((len(landed), len(tables['clicks'])))
    checks.append((landed.set_index(['user', 'session', 'click']).loc[('moreau', 1, 1), 'url'],
                   'http://www.volcans.example/coulees.html'))
    for got, wanted in checks:
        if got != wanted:
            sys.exit('pandas: %r, not %r' % (got, wanted))
    print('pandas %s: %d tables read with their types' % (pd.__version__, len(tables)))


R_TYPES = {'integer': 'col_integer()', 'number': 'col_double()', 'boolean': 'col_logical()',
           'string': 'col_character()',
           'datetime': 'col_datetime(format = "%s")' % DATETIME_FORMAT}
R_CLASSES = {'integer': 'integer', 'number': 'numeric', 'boolean': 'logical',
             'string': 'character', 'datetime': 'POSIXct'}


def read_with_readr(folder, package):
    rscript = shutil.which('Rscript')
    if not rscript:
        print('Rscript missing (Debian package r-base-core): skipped')
        sys.exit(SKIP)
    if subprocess.run([rscript, '-e', 'library(readr)'], capture_output=True).returncode != 0:
        print('readr missing (Debian package r-cran-readr): skipped')
        sys.exit(SKIP)
    lines = ['suppressPackageStartupMessages(library(readr))', 't <- list()']
    for resource in package['resources']:
        fields = resource['schema']['fields']
        types = ', '.join('`%s` = %s' % (f['name'], R_TYPES[f['type']]) for f in fields)
        name = resource['name']
        lines.append('t$%s <- read_csv(%s, col_types = cols(%s), na = "", progress = FALSE, '
                     'locale = locale(encoding = "UTF-8"))'
                     % (name, json.dumps(os.path.join(folder, resource['path'])), types))
        lines.append('stopifnot(nrow(problems(t$%s)) == 0)' % name)
        for f in fields:
            lines.append('stopifnot(inherits(t$%s[["%s"]], "%s"))'
                         % (name, f['name'], R_CLASSES[f['type']]))
    lines += [
        'm <- t$measures',
        'stopifnot(m$deepest_packet[m$user == "moreau" & m$session == 9] == 20L)',
        'stopifnot(m$clicks_per_query[m$user == "moreau" & m$session == 5] == 0.5)',
        'stopifnot(is.na(m$mean_site_page_s[m$user == "moreau" & m$session == 10]))',
        'c <- t$clicks',
        'stopifnot(c$through_redirect[c$user == "moreau" & c$session == 1])',
        'stopifnot(c$reading_s[c$user == "moreau" & c$session == 1] == 80L)',
        'q <- t$queries',
        'stopifnot(q$change[q$user == "moreau" & q$session == 5 & q$query == 2] == '
        '"même requête, autre moteur")',
        's <- t$sessions',
        'stopifnot(format(s$opened[s$user == "moreau" & s$session == 12], "%H:%M:%S") == '
        '"10:00:00")',
        'j <- merge(c, t$page_views, by.x = c("user", "session", "landing_view"), '
        'by.y = c("user", "session", "view"))',
        'stopifnot(nrow(j) == nrow(c))',
        'cat("readr", as.character(packageVersion("readr")), ":", length(t), '
        '"tables read with their types\\n")',
    ]
    script = os.path.join(folder, 'read.R')
    with open(script, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines) + '\n')
    res = subprocess.run([rscript, script], capture_output=True, text=True,
                         env=dict(os.environ, LC_ALL='C.UTF-8'))
    sys.stdout.write(res.stdout)
    if res.returncode != 0:
        sys.exit('R: %s' % res.stderr)


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ('pandas', 'readr'):
        sys.exit(__doc__)
    reader, cli, source = sys.argv[1:]
    with tempfile.TemporaryDirectory(prefix='tovik-export-') as work:
        folder, package = export(cli, source, work)
        check_package(package)
        (read_with_pandas if reader == 'pandas' else read_with_readr)(folder, package)


if __name__ == '__main__':
    main()
