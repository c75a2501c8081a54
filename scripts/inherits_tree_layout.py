#!/usr/bin/env python3
"""Writes assets/UIPrefabs/InheritsView.json, the rebirth tree panel, with one
anchor per node of tables/inherits/InheritsConfig_Rows.cpp placed by a layered
layout: a node's row is its longest prerequisite chain from the root, and each
row is ordered and spaced by the mean position of the node's prerequisites, so
lines stay short and do not cross much. Run it again when the tree's shape
changes; the panel reads only the anchors' names and positions."""
import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROWS = os.path.join(ROOT, "tables/inherits/InheritsConfig_Rows.cpp")
OUT = os.path.join(ROOT, "assets/UIPrefabs/InheritsView.json")

NODE, ROOT_NODE = 110, 150     # node sizes (the root is larger)
STEP_X, STEP_Y = 150, 190      # distance between neighbours, between rows
MARGIN = 140                   # free space around the tree inside the content

ROW = re.compile(r'\{(7\d{3}), "(?:[^"\\]|\\.)*", E::\w+, "[^"]*", "(?:[^"\\]|\\.)*", "([0-9,]+)", "[^"]*"\}')


def read_tree():
    src = open(ROWS, encoding="utf-8").read()
    order, need = [], {}
    for node, needs in ROW.findall(src):
        order.append(int(node))
        need[int(node)] = [int(p) for p in needs.split(",") if p != "0"]
    return order, need


def layout(order, need):
    depth = {}

    def chain(n):
        if n not in depth:
            depth[n] = 1 + max((chain(p) for p in need[n]), default=-1)
        return depth[n]

    for n in order:
        chain(n)
    rows = {}
    for n in order:
        rows.setdefault(depth[n], []).append(n)
    x = {}
    for d in sorted(rows):
        want = {n: (sum(x[p] for p in need[n]) / len(need[n]) if need[n] else 0.0) for n in rows[d]}
        line = sorted(rows[d], key=lambda n: (want[n], order.index(n)))
        placed = []
        for n in line:
            placed.append(max(want[n], placed[-1] + STEP_X) if placed else want[n])
        shift = sum(p - want[n] for p, n in zip(placed, line)) / len(line)
        for p, n in zip(placed, line):
            x[n] = round(p - shift)
    return x, depth


def rect(**kw):
    return kw


def image(color, **fields):
    return {"type": "Image", "fields": dict({"color": color}, **fields)}


def text(size, color, align="MiddleCenter", **fields):
    f = {"fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    f.update(fields)
    return {"type": "Text", "fields": f}


def node(name, rect_=None, components=None, children=None, active=True):
    out = {"name": name}
    if not active:
        out["active"] = False
    if rect_:
        out["rect"] = rect_
    if components:
        out["components"] = components
    if children:
        out["children"] = children
    return out


STRETCH = rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])


def item_template(name, size):
    icon = round(size * 0.74)
    return node(name, rect(sizeDelta=[size, size]), None, [
        node("BG1", STRETCH, [image("#FFFFFF", cornerRadius=size // 2), {"type": "Button"}]),
        node("Icon", rect(sizeDelta=[icon, icon]), [image("#FFFFFF", raycastTarget=False, preserveAspect=True)]),
        node("Click", STRETCH),
    ], active=False)


def marker_template():
    # The selection ring; its badge tells the node's state, the "+" that a tap buys it.
    return node("ButtonItemClick", rect(sizeDelta=[145, 145]), [
        image("#FF6FB166", cornerRadius=72), {"type": "Button", "fields": {"transition": "None"}}], [
        node("Icon", rect(anchorMin=[1, 1], anchorMax=[1, 1], anchoredPosition=[-14, -14], sizeDelta=[48, 48]),
             [image("#FFFFFF", raycastTarget=False, preserveAspect=True)]),
        node("Image", rect(anchorMin=[0.5, 0], anchorMax=[0.5, 0], anchoredPosition=[0, 6], sizeDelta=[56, 56]),
             [image("#FF6FB1", cornerRadius=28, raycastTarget=False)], [
                 node("Text", STRETCH, [text(40, "#FFF6FF", bold=True, wrap=False, text="+")])]),
    ], active=False)


def build(order, need):
    x, depth = layout(order, need)
    left, right = min(x.values()), max(x.values())
    rows = max(depth.values()) + 1
    width = right - left + 2 * MARGIN
    height = (rows - 1) * STEP_Y + 2 * MARGIN
    cx = (left + right) / 2
    anchors = []
    for n in order:
        size = ROOT_NODE if n == 7001 else NODE
        pos = [round(x[n] - cx), round(height / 2 - MARGIN - depth[n] * STEP_Y)]
        anchors.append(node(str(n), rect(anchoredPosition=pos, sizeDelta=[size, size]),
                            [image("#4B3378", cornerRadius=size // 2, raycastTarget=False)]))
    content = node("Content", rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1],
                                   sizeDelta=[width, height]), None, [
        node("Image", STRETCH, [image("#00000000", raycastTarget=False)], [
            item_template("Item", NODE),
            item_template("ItemMain", ROOT_NODE),
            node("Line", rect(sizeDelta=[25, 100]), [image("#6B4FA0", raycastTarget=False)], active=False),
            marker_template(),
            node("Obj", STRETCH, None, anchors),
        ])])
    scroll = node("ScrollViewConversation",
                  rect(anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5], anchoredPosition=[0, 150],
                       sizeDelta=[-32, -540]),
                  [image("#2A1A4A", cornerRadius=20)], [
                      node("Viewport", rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-8, -8]),
                           [{"type": "RectMask", "fields": {"softness": 8}}, image("#1B1030"),
                            {"type": "ContentPan", "fields": {"m_Content": "View/ScrollViewConversation/Viewport/Content"}}],
                           [content])])
    bottom = lambda y, h: rect(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], anchoredPosition=[0, y],
                               sizeDelta=[-48, h])
    info = node("Infomation", bottom(160, 200), [image("#2A1A4A", cornerRadius=20)], [
        node("Name", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -12],
                          sizeDelta=[-24, 96]), None, [
            node("Image", rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], sizeDelta=[96, 96]),
                 [image("#FFFFFF", raycastTarget=False, preserveAspect=True)]),
            node("Text", rect(anchorMin=[0, 0.5], anchorMax=[1, 0.5], pivot=[0, 0.5], anchoredPosition=[112, 20],
                              sizeDelta=[-360, 48]),
                 [text(30, "#FFF6FF", "MiddleLeft", bold=True, wrap=False, ellipsis=True)]),
        ]),
        node("Coin", rect(anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1], anchoredPosition=[124, -60],
                          sizeDelta=[300, 40]), None, [
            node("Reward", STRETCH, None, [
                node("Image", rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], sizeDelta=[36, 36]),
                     [image("#FFFFFF", sprite="MagicCoin", raycastTarget=False, preserveAspect=True)]),
                node("Text", rect(anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0, 0.5], anchoredPosition=[44, 0],
                                  sizeDelta=[-44, 0]),
                     [text(26, "#FFD45C", "MiddleLeft", bold=True, wrap=False, ellipsis=True)]),
            ])]),
        node("Image", rect(anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], anchoredPosition=[-16, -16],
                           sizeDelta=[150, 60]), [image("#FFFFFF", raycastTarget=False, preserveAspect=True)],
             active=False),
        node("Desc", rect(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], anchoredPosition=[0, 12],
                          sizeDelta=[-32, 76]), [text(22, "#B9A8D6", "UpperLeft", ellipsis=True)]),
    ])
    view = node("View", STRETCH, [image("#1B1030")], [
        node("BaseBar", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 112]),
             [image("#2A1A4A")], [
                 node("MagicLevel", rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-200, 0]),
                      [text(34, "#FFF6FF", bold=True, wrap=False, ellipsis=True)])]),
        node("ButtonX", rect(anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], anchoredPosition=[-20, -20],
                             sizeDelta=[72, 72]), [image("#FF6FB1", cornerRadius=16), {"type": "Button"}], [
            node("Text", STRETCH, [text(40, "#FFF6FF", bold=True, wrap=False, text="X")])]),
        scroll,
        node("Desc", bottom(372, 40), None, [
            node("Text", STRETCH, [text(22, "#7FE0D6", wrap=False, ellipsis=True)])]),
        info,
        node("ButtonStart", rect(anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], anchoredPosition=[0, 24],
                                 sizeDelta=[440, 120]), [image("#FF6FB1", cornerRadius=16), {"type": "Button"}], [
            node("Text", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -10],
                              sizeDelta=[-24, 52]), [text(34, "#FFF6FF", bold=True, wrap=False, ellipsis=True)]),
            node("MagicCoin", rect(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], anchoredPosition=[0, 10],
                                   sizeDelta=[-24, 44]), [image("#FFF6FF", cornerRadius=22, raycastTarget=False)], [
                node("Reward", STRETCH, None, [
                    node("Image", rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5],
                                       anchoredPosition=[10, 0], sizeDelta=[32, 32]),
                         [image("#FFFFFF", sprite="MagicCoin", raycastTarget=False, preserveAspect=True)]),
                    node("Text", rect(anchorMin=[0, 0], anchorMax=[1, 1], anchoredPosition=[20, 0],
                                      sizeDelta=[-56, 0]),
                         [text(22, "#2A1A4A", bold=True, wrap=False, ellipsis=True)]),
                ])]),
        ]),
    ])
    return {"name": "InheritsView", "rect": STRETCH, "children": [view]}


if __name__ == "__main__":
    order, need = read_tree()
    assert len(order) == 304, len(order)
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump(build(order, need), f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote", OUT)
