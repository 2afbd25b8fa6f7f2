import os, subprocess, sys, shutil
cli = sys.argv[1]; work = sys.argv[2]; syscalls = sys.argv[3].split(',')
data = '/work/wt/i33/build/data'
shutil.rmtree(work, ignore_errors=True); os.makedirs(work); os.chdir(work)
def run(*a): return subprocess.run([cli, *a], capture_output=True, text=True)
run('generate', 'A.scn', '--size', '402x340', '--seed', '1', '--data', data)
run('generate', 'B.scn', '--size', '400x338', '--seed', '2', '--data', data)
names = ['T.scn', 'T.map', 'T.cts', 'T.uts']
def clean():
    for n in os.listdir('.'):
        if n.startswith('T.') or n.startswith('.T.') or n.startswith('.terravik'): os.remove(n)
def snap(src):
    clean(); assert run('save-as', src, 'T.scn', '--force').returncode == 0
    return {n: open(n, 'rb').read() for n in names}
A = snap('A.scn'); B = snap('B.scn')
def cls():
    s = ''
    for n in names:
        b = open(n, 'rb').read() if os.path.exists(n) else None
        s += 'A' if b == A[n] else 'B' if b == B[n] else '?'
    return s
total = mixed = mixedAfter = 0
for sc in syscalls:
    for when in range(1, 9):
        snap('A.scn')
        r = subprocess.run(['strace', '-f', '-o', '/dev/null', '-e', f'trace={sc}', '-e', f'inject={sc}:error=EIO:when={when}',
                            cli, 'save-as', 'B.scn', 'T.scn', '--force'], capture_output=True, text=True)
        c = cls()
        if r.returncode == 0 and c == 'BBBB' and when > 1:
            # past the last call of this kind: nothing was injected
            continue
        total += 1
        m = c not in ('AAAA', 'BBBB'); mixed += m
        chk = run('check', 'T.scn'); c2 = cls(); mixedAfter += c2 not in ('AAAA', 'BBBB')
        print(f'{sc} #{when}: exit {r.returncode}, files {c}{" MIXED" if m else ""}, after next open {c2}; {r.stderr.strip()[:150]}')
print(f'{cli}: {total} injections, {mixed} left a mixed scenario, {mixedAfter} still mixed after the next open')
