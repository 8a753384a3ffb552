#!/usr/bin/python3
# What the accessibility bus shows of the running game, as one JSON object on standard output:
# the board table with its cells, every window with the roles and names of what it holds (windows
# of one name together), and the object that has the keyboard focus.
import json
import sys

import pyatspi

GAME = sys.argv[1] if len(sys.argv) > 1 else "kova100"
# Deep enough for the dialogs' buttons, shallow enough never to walk a file list's every row.
MAX_DEPTH = 12


def board_of(table):
    cells = table.queryTable()
    names = []
    focused = []
    for index in range(table.childCount):
        cell = table.getChildAtIndex(index)
        names.append(cell.name)
        if cell.getState().contains(pyatspi.STATE_FOCUSED):
            focused.append(index)
    at = [cells.getAccessibleAt(r, c).name
          for r in range(cells.nRows) for c in range(cells.nColumns)]
    return {"name": table.name, "rows": cells.nRows, "columns": cells.nColumns,
            "description": table.description, "cells": names, "cells_at": at,
            "focused": focused}


def walk(node, depth, found, result):
    if node is None or depth > MAX_DEPTH:
        return
    role = node.getRoleName()
    if role == "table" and node.name.startswith(("パズル盤", "Puzzle board")):
        result["board"] = board_of(node)
        return
    # A text field says its text, not a name.
    said = node.name
    if not said and role == "text":
        said = node.queryText().getText(0, -1)
    if said:
        found.append([role, said])
    # A control that takes the keyboard and has it, not a container that says it is focused too.
    state = node.getState()
    if state.contains(pyatspi.STATE_FOCUSED) and state.contains(pyatspi.STATE_FOCUSABLE):
        result["focused"] = [role, node.name]
    for child in node:
        walk(child, depth + 1, found, result)


def main():
    result = {"board": None, "windows": {}}
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != GAME:
            continue
        for window in app:
            if window is None:
                continue
            found = []
            walk(window, 0, found, result)
            result["windows"].setdefault(window.name, []).extend(found)
    json.dump(result, sys.stdout, ensure_ascii=False)


main()
