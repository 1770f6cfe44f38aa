#!/usr/bin/env python3
"""Each folder of src/ includes exactly the layers its CMakeLists.txt declares, and only layers
below it.

The build makes every include folder of a layer's chain visible to the layers above (a static
library's headers must compile wherever they are included), so the compiler alone cannot refuse
an include of a layer that is not declared. This check does: for every library folder, the layers
named by its `#include "<layer>/..."` lines must be the layers its CMakeLists.txt links (a
`DEPENDS` of tovik_layer, or the `target_link_libraries` of a front end's library), no more and no
less, and a layer of the pipeline may only declare layers listed before it in TOVIK_LAYERS
(cmake/TovikModules.cmake). Libraries that are no layer (Qt, SQLite, the stemmers) are ignored.

    tools/check-layers.py [SOURCE_ROOT]      exit status 1 and one line per fault when it fails
"""
import pathlib
import re
import sys

FRONT_ENDS = {"cli": "tovik_cli_lib", "app": "tovik_app_lib", "winapp": "tovik_winapp_lib"}
# Folders of a layer that are its own, not layers: the host-specific halves of platform.
OWN_FOLDERS = {"platform": {"posix", "windows"}}


def pipeline_layers(root):
    text = (root / "cmake" / "TovikModules.cmake").read_text(encoding="utf-8")
    match = re.search(r"set\(TOVIK_LAYERS([^)]*)\)", text)
    return match.group(1).split()


def declared(root, folder, layers):
    text = (root / "src" / folder / "CMakeLists.txt").read_text(encoding="utf-8")
    if folder in FRONT_ENDS:
        pattern = r"target_link_libraries\(%s\s+PUBLIC([^)]*)\)" % FRONT_ENDS[folder]
    else:
        pattern = r"tovik_layer\(%s\b[^)]*?DEPENDS([^)]*)\)" % folder
    match = re.search(pattern, text, re.S)
    names = match.group(1).split() if match else []
    return {n[len("tovik_"):] for n in names if n.startswith("tovik_") and n[len("tovik_"):] in layers}


def included(root, folder, layers):
    found = {}
    for path in sorted((root / "src" / folder).rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
            match = re.match(r'\s*#\s*include\s+"([a-z_0-9]+)/', line)
            if not match:
                continue
            name = match.group(1)
            if name == folder or name in OWN_FOLDERS.get(folder, ()):
                continue
            found.setdefault(name, str(path.relative_to(root)))
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    layers = pipeline_layers(root)
    faults = []
    for folder in layers + list(FRONT_ENDS):
        if not (root / "src" / folder / "CMakeLists.txt").exists():
            continue
        wanted = declared(root, folder, layers)
        used = included(root, folder, layers)
        for name, where in sorted(used.items()):
            if name not in layers:
                faults.append(f"{where}: includes {name}/, which is no layer")
            elif name not in wanted:
                faults.append(f"{where}: includes {name}/, which src/{folder}/CMakeLists.txt does not declare")
        for name in sorted(wanted - set(used)):
            faults.append(f"src/{folder}/CMakeLists.txt: declares {name}, which src/{folder}/ never includes")
        if folder in layers:
            for name in sorted(wanted):
                if layers.index(name) >= layers.index(folder):
                    faults.append(f"src/{folder}/CMakeLists.txt: declares {name}, a layer not below it")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
