#!/usr/bin/python3
"""Graph files against the tools of the field: a graph the program saves is
read by networkx (read_graphml; DOT through pydot) with the same arcs and
values and drawn by `dot -Tsvg` without a message; a graph networkx writes
(vertices 0..N-1) opens in the program with the same arcs and values, its
vertices numbered 1..N. Exit 77 (skipped) without networkx, pydot or dot."""

import os
import random
import shutil
import subprocess
import sys
import tempfile

try:
    import networkx as nx
    import pydot  # noqa: F401  (networkx's DOT reader and writer)
except ImportError as missing:
    print(f"skipped: {missing}")
    sys.exit(77)
if shutil.which("dot") is None:
    print("skipped: no dot")
    sys.exit(77)

tool = sys.argv[1]
failures = []


def parse(output):
    lines = output.split("\n")
    count = int(lines[0].split()[1])
    arcs = {}
    for line in lines[1:]:
        if line:
            i, j, v = map(int, line.split())
            arcs[(i, j)] = v
    return count, arcs


def from_networkx(g):
    arcs = {}
    for u, v, data in g.edges(data=True):
        arcs[(int(u), int(v))] = int(float(str(data["weight"]).strip('"')))
    return g.number_of_nodes(), arcs


def check(what, got, expected):
    if got != expected:
        gc, ga = got
        ec, ea = expected
        diff = sorted(set(ga.items()) ^ set(ea.items()))[:5]
        failures.append(f"{what}: {gc} vertices vs {ec}, arcs differing: {diff}")


with tempfile.TemporaryDirectory() as folder:
    for seed in range(1, 13):
        for ext in ("gv", "graphml"):
            path = os.path.join(folder, f"saved{seed}.{ext}")
            # pydot's parser and dot's layout are slow on dense graphs: DOT
            # files stay small, GraphML ones go up to 99 vertices.
            most = "99" if ext == "graphml" else "16"
            run = subprocess.run([tool, "write", str(seed), most, path], capture_output=True, text=True)
            if run.returncode != 0:
                failures.append(f"write {seed} {ext}: {run.stderr}")
                continue
            ours = parse(run.stdout)
            if ext == "graphml":
                g = nx.read_graphml(path)
            else:
                g = nx.nx_pydot.read_dot(path)
                # pydot 1.4 makes a node of the line feed after the last
                # statement of any DOT file; it is no vertex.
                g.remove_nodes_from([v for v in list(g.nodes) if v.strip() in ("", "\\n")])
            if not g.is_directed():
                failures.append(f"{path}: read as undirected")
            check(f"networkx reading {path}", from_networkx(g), ours)
            if ext == "gv":
                svg = subprocess.run(["dot", "-Tsvg", path], capture_output=True, text=True)
                if svg.returncode != 0 or svg.stderr or "<svg" not in svg.stdout:
                    failures.append(f"dot -Tsvg {path}: code {svg.returncode}, {svg.stderr.strip()}")

    rng = random.Random(7)
    for k in range(12):
        n = rng.randint(1, 99 if k % 2 else 16)
        g = nx.gnp_random_graph(n, rng.uniform(0.0, 0.4), seed=k, directed=True)
        for u, v in g.edges:
            g.edges[u, v]["weight"] = rng.randint(-32768, 32767)
        expected = (n, {(u + 1, v + 1): w for (u, v), w in nx.get_edge_attributes(g, "weight").items()})
        for ext in ("gv", "graphml") if n <= 16 else ("graphml",):
            path = os.path.join(folder, f"networkx{k}.{ext}")
            if ext == "graphml":
                nx.write_graphml(g, path)
            else:
                nx.nx_pydot.write_dot(g, path)
            run = subprocess.run([tool, "read", path], capture_output=True, text=True)
            if run.returncode != 0:
                failures.append(f"read {path}: {run.stderr.strip()}")
                continue
            check(f"program reading {path}", parse(run.stdout), expected)

        # The same graph undirected: each edge is both arcs.
        u = nx.Graph()
        u.add_nodes_from(range(n))
        for a, b in list(g.edges)[:40]:
            u.add_edge(a, b, weight=g.edges[a, b]["weight"])
        both = {}
        for a, b, w in u.edges(data="weight"):
            both[(a + 1, b + 1)] = w
            both[(b + 1, a + 1)] = w
        path = os.path.join(folder, f"undirected{k}.graphml")
        nx.write_graphml(u, path)
        run = subprocess.run([tool, "read", path], capture_output=True, text=True)
        if run.returncode != 0:
            failures.append(f"read {path}: {run.stderr.strip()}")
        else:
            check(f"program reading {path}", parse(run.stdout), (n, both))

for f in failures:
    print(f)
print("differential check:", "FAILED" if failures else "ok")
sys.exit(1 if failures else 0)
