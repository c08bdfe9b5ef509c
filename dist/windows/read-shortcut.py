#!/usr/bin/env python3
"""Prints the target and the working folder of a Windows shortcut (.lnk), one
KEY=VALUE line each, for check-installer.sh:

    python3 dist/windows/read-shortcut.py FILE.lnk
    target=C:\\...\\Tattlewick.exe
    workdir=C:\\...

Reads the Shell Link format as Microsoft documents it ([MS-SHLLINK]): a 76-byte
header whose flags say which parts follow, an optional item ID list, an optional
LinkInfo with the target's local path, then counted strings (name, relative path,
working folder, arguments, icon), in UTF-16 when the flags say Unicode.
"""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME = 0x1, 0x2, 0x4
HAS_RELATIVE_PATH, HAS_WORKING_DIR, IS_UNICODE = 0x8, 0x10, 0x80


def read(path):
    data = open(path, "rb").read()
    size, = struct.unpack_from("<I", data, 0)
    if size != 0x4C:
        raise ValueError("not a shortcut: header size %d" % size)
    flags, = struct.unpack_from("<I", data, 20)
    at = 0x4C
    if flags & HAS_ID_LIST:
        length, = struct.unpack_from("<H", data, at)
        at += 2 + length
    target = ""
    if flags & HAS_LINK_INFO:
        info_size, header_size, info_flags, _, base_offset = struct.unpack_from("<5I", data, at)
        if info_flags & 1:  # VolumeIDAndLocalBasePath
            end = data.index(b"\0", at + base_offset)
            # In the system's code page; the Unicode copy below, when there, wins.
            target = data[at + base_offset : end].decode("latin-1")
            if header_size >= 0x24:  # a Unicode copy of the path follows the header
                unicode_offset, = struct.unpack_from("<I", data, at + 28)
                start = at + unicode_offset
                end = start
                while data[end : end + 2] != b"\0\0":
                    end += 2
                target = data[start:end].decode("utf-16-le")
        at += info_size
    strings = {}
    for flag, key in ((HAS_NAME, "name"), (HAS_RELATIVE_PATH, "relative"), (HAS_WORKING_DIR, "workdir")):
        if flags & flag:
            count, = struct.unpack_from("<H", data, at)
            width = 2 if flags & IS_UNICODE else 1
            raw = data[at + 2 : at + 2 + count * width]
            strings[key] = raw.decode("utf-16-le" if width == 2 else "latin-1")
            at += 2 + count * width
    return target, strings.get("workdir", "")


if __name__ == "__main__":
    target, workdir = read(sys.argv[1])
    print("target=" + target)
    print("workdir=" + workdir)
