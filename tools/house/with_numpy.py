"""The generators need numpy (the light bake, the textures). An interpreter of its own (a
virtualenv, pyenv) may lack it while the system's has it from tools/setup-debian.sh: importing this
module runs the calling script again under the system's interpreter in that case."""
import os
import sys

try:
    import numpy  # noqa: F401
except ImportError:
    if sys.executable != "/usr/bin/python3" and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3", os.path.abspath(sys.argv[0])] + sys.argv[1:])
    raise
