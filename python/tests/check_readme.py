# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# python3 check_readme.py README WORKDIR: the README's Python example, as it stands there, run in
# WORKDIR against the module Python finds; what it prints compared with what the README says it
# prints, and the version it wrote to QSettings read back by a C++ program of the library
# (KXCOMMON_SETTINGS_PEER).
import os
import pathlib
import re
import subprocess
import sys

readme, work = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
section = re.search(r"^## Python\n(.*?)(?=^## )", readme.read_text(encoding="utf-8"), re.M | re.S)
blocks = re.findall(r"^```(\w+)\n(.*?)^```$", section.group(1) if section else "", re.M | re.S)
kinds = [kind for kind, _ in blocks]
if kinds[:2] != ["python", "text"]:
    sys.exit(f"FAIL: {readme}: its section Python has no python block followed by a text block ({kinds})")
program, expected = blocks[0][1], blocks[1][1]

work.mkdir(parents=True, exist_ok=True)
(work / "versions.ini").unlink(missing_ok=True)
run = subprocess.run([sys.executable, "-c", program], cwd=work, capture_output=True, text=True)
if run.returncode != 0 or run.stdout != expected:
    sys.exit(f"FAIL: the README's example does not print what the README says\n--- README\n{expected}"
             f"--- printed (exit status {run.returncode})\n{run.stdout}{run.stderr}")
read = subprocess.run([os.environ["KXCOMMON_SETTINGS_PEER"], "read", str(work / "versions.ini"), "firmware"],
                      capture_output=True, text=True)
if read.returncode != 0 or read.stdout != "1.2.3.RC1 1.2.3.RC1\n":
    sys.exit(f"FAIL: a C++ program does not read the version the example wrote: {read.stdout}{read.stderr}")
print(run.stdout, end="")
print("and a C++ program of the library reads back:", read.stdout, end="")
