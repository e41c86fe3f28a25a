"""Shared by the test scripts that need a Debian python3-* package: where the
python3 on PATH is not the system's (a virtual environment, pyenv), the
package is installed for the system's interpreter, so the script runs again
under it.  Exits 77 (skipped) with the package's name when neither has it."""
import importlib
import os
import sys

SYSTEM = "/usr/bin/python3"


def need(module, package):
    """Imports module, or runs this script again under the system's python3
    when that is another interpreter, or skips the test."""
    try:
        return importlib.import_module(module)
    except ImportError:
        pass
    if os.path.exists(SYSTEM) and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM):
        os.execv(SYSTEM, [SYSTEM] + sys.argv)
    print(f"{package} is missing: apt-get install {package}")
    sys.exit(77)
