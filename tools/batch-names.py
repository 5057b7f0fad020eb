#!/usr/bin/env python3
"""Fails when one batched unit joins two files that define the same name at file scope.

A batch (client_batches in tools/cmake/ClientTargets.cmake) compiles several files as one unit,
so their anonymous namespaces and file-local statics become one scope: two helpers of one name
either break the build or, worse, become overloads of each other and change which one a call
picks. This reads the batch list that CMake writes (client-batches.txt in the build folder: one
unit a line, "<unit>\t<file>|<file>...") and, for each file, the names it defines (not the type aliases) in an
anonymous namespace, as a `static`, or as a namespace-scope `const`/`constexpr` variable, each
under its enclosing named namespace. It reads the text, not the compiler's view: macros are not
expanded, which is enough for the plain declarations these files use.

Usage: batch-names.py <client-batches.txt>
       batch-names.py --files <file>...     (the names each file defines)
       batch-names.py --self-test
"""
import re
import sys

KEYWORDS = {
    "alignas", "alignof", "auto", "bool", "char", "char8_t", "char16_t", "char32_t", "class",
    "const", "consteval", "constexpr", "constinit", "decltype", "double", "enum", "explicit",
    "extern", "float", "inline", "int", "long", "mutable", "noexcept", "operator", "short",
    "signed", "static", "static_assert", "struct", "template", "thread_local", "typedef",
    "typename", "union", "unsigned", "using", "void", "volatile", "wchar_t", "namespace",
    "requires", "return", "sizeof", "final", "override", "std",
}

TOKEN = re.compile(r"""
    (?P<raw>R"(?P<delim>[^(\s]*)\((?:.|\n)*?\)(?P=delim)")
  | (?P<str>"(?:\\.|[^"\\\n])*")
  | (?P<chr>'(?:\\.|[^'\\\n])+')
  | (?P<line>//[^\n]*)
  | (?P<block>/\*(?:.|\n)*?\*/)
  | (?P<pp>^[ \t]*\#(?:\\\n|[^\n])*)
  | (?P<num>\.?[0-9](?:[0-9A-Za-z_.']|[eEpP][+-])*)
  | (?P<id>[A-Za-z_][A-Za-z_0-9]*)
  | (?P<op>::|\[\[|\]\]|[{}()\[\];=<>,:*&~!+\-/%^|?.])
  | (?P<ws>\s+)
""", re.VERBOSE | re.MULTILINE)


def tokens(text):
    out = []
    pos = 0
    while pos < len(text):
        m = TOKEN.match(text, pos)
        if not m:
            pos += 1
            continue
        pos = m.end()
        kind = m.lastgroup
        if kind in ("id", "op"):
            out.append(m.group())
        elif kind in ("str", "raw", "chr", "num"):
            out.append("0")
    return out


def strip_prefix(stmt):
    """Drops template heads and attributes from the front of a statement."""
    i = 0
    while i < len(stmt):
        if stmt[i] == "template" and i + 1 < len(stmt) and stmt[i + 1] == "<":
            depth = 0
            i += 1
            while i < len(stmt):
                if stmt[i] == "<":
                    depth += 1
                elif stmt[i] == ">":
                    depth -= 1
                    if depth == 0:
                        i += 1
                        break
                i += 1
        elif stmt[i] == "[[":
            while i < len(stmt) and stmt[i] != "]]":
                i += 1
            i += 1
        else:
            break
    return stmt[i:]


def declared_name(stmt, has_body):
    """The name a file-scope statement declares, or None."""
    stmt = strip_prefix(stmt)
    if not stmt:
        return None
    head = stmt[0]
    # An alias may be declared again for the same type, and for another it breaks the build:
    # neither is silent.
    if head in ("using", "typedef", "static_assert", "namespace", "extern", "friend"):
        return None
    rest = [t for t in stmt if t not in ("static", "inline", "constexpr", "const", "constinit",
                                         "thread_local", "volatile", "mutable")]
    if rest and rest[0] in ("struct", "class", "union", "enum"):
        # A forward declaration defines nothing.
        if not has_body:
            return None
        j = 1
        if j < len(rest) and rest[j] in ("class", "struct"):
            j += 1
        while j < len(rest) and rest[j] == "[[":
            while j < len(rest) and rest[j] != "]]":
                j += 1
            j += 1
        if j < len(rest) and re.match(r"[A-Za-z_]\w*$", rest[j]):
            return rest[j]
        return None
    angle = 0
    for k, t in enumerate(stmt):
        if t == "<":
            angle += 1
        elif t == ">" and angle:
            angle -= 1
        elif angle == 0 and t in ("=", "(", "{", "[", ";"):
            if k == 0:
                return None
            prev = stmt[k - 1]
            if k >= 2 and stmt[k - 2] in ("::", "operator", ".", "~"):
                return None
            if prev in KEYWORDS or not re.match(r"[A-Za-z_]\w*$", prev):
                return None
            # A name with nothing before its parenthesis is a macro's expansion site.
            if t == "(" and k == 1:
                return None
            return prev
    if stmt and re.match(r"[A-Za-z_]\w*$", stmt[-1]) and stmt[-1] not in KEYWORDS:
        return stmt[-1]
    return None


def file_local_names(path):
    """(namespace path, name, "defined" or "using") for each name the file defines at file scope
    with internal linkage, or brings in with a using-declaration in an anonymous namespace."""
    with open(path, encoding="utf-8", errors="replace") as f:
        toks = tokens(f.read())
    found = set()
    scopes = []      # ("ns", name) | ("anon", "") | ("block", "")
    stmt = []
    pending_body = None  # a non-namespace statement whose braces are open at file scope
    depth_in_block = 0
    i = 0
    while i < len(toks):
        t = toks[i]
        i += 1
        if depth_in_block:
            if t == "{":
                depth_in_block += 1
            elif t == "}":
                depth_in_block -= 1
                if depth_in_block == 0 and pending_body == "function":
                    pending_body = None
                    stmt = []
            continue
        if t == "{":
            if stmt and stmt[0] == "namespace":
                names = [x for x in stmt[1:] if x not in ("::", "inline")]
                if names:
                    for n in names:
                        scopes.append(("ns", n))
                    scopes.append(("group", str(len(names))))
                else:
                    scopes.append(("anon", ""))
                stmt = []
                continue
            if stmt and stmt[0] == "extern" and len(stmt) == 2:
                scopes.append(("extern", ""))
                stmt = []
                continue
            note(found, scopes, stmt, True)
            base = strip_prefix(stmt)
            is_record = any(x in ("struct", "class", "union", "enum") for x in base[:3])
            is_function = "(" in stmt and "=" not in stmt[:stmt.index("(")] and not is_record
            pending_body = "function" if is_function else "value"
            if pending_body == "value":
                stmt.append("{")
            depth_in_block = 1
            continue
        if t == "}":
            if not scopes:
                continue
            kind, arg = scopes.pop()
            if kind == "group":
                for _ in range(int(arg)):
                    scopes.pop()
            stmt = []
            continue
        if t == ";":
            if pending_body == "value":
                pending_body = None
            else:
                note(found, scopes, stmt, False)
            stmt = []
            continue
        stmt.append(t)
    return found


def note(found, scopes, stmt, has_body):
    if not stmt:
        return
    in_anon = any(k == "anon" for k, _ in scopes)
    ns = "::".join(n for k, n in scopes if k == "ns")
    # `using other::Name;` brings a name in beside the file's own: it clashes with another
    # file's definition of that name, not with the same declaration again.
    if (in_anon and stmt[0] == "using" and len(stmt) >= 3 and stmt[1] != "namespace"
            and "=" not in stmt and stmt[-2] == "::"):
        found.add((ns, stmt[-1], "using"))
        return
    if stmt[0] in ("namespace", "using"):
        return
    base = strip_prefix(stmt)
    if not base:
        return
    local = in_anon or base[0] == "static"
    # A namespace-scope const variable has internal linkage too.
    if not local and base[0] in ("constexpr", "const") and "extern" not in base:
        first = next((x for x in base if x in ("=", "(", "{", ";", "[")), "{" if has_body else ";")
        local = first in ("=", "{", "[")
    if not local:
        return
    name = declared_name(stmt, has_body)
    if name:
        found.add((ns, name, "defined"))


SELF_TEST_FILES = {
    "a.cpp": """
namespace town {
namespace {
constexpr const char* kSheet = "A";
int Count(int v) { return v; }
int Level(auto v) { return v; }
struct Row { int x; };
using Alias = int;
}  // namespace
static void Flush() {}
void Exported() {}
}  // namespace town
""",
    "b.cpp": """
#include <string>
namespace town {
namespace {
// Another overload: in one unit a call of Count(long) may now pick the other file's.
long Count(long v) { return v; }
template <typename T>
T Twice(T v) { return v + v; }
using Alias = int;
}  // namespace
void Exported();
}  // namespace town
namespace field {
static void Flush() {}
}  // namespace field
constexpr int kLimit = 3;
""",
    "c.cpp": """
namespace town {
namespace {
constexpr const char* kSheet = R"(B; } namespace {)";
using ::base::Level;
struct Row { long y; };
}  // namespace
}  // namespace town
const int kLimit{4};
""",
}


def self_test():
    import os
    import tempfile
    with tempfile.TemporaryDirectory() as d:
        paths = {}
        for name, text in SELF_TEST_FILES.items():
            paths[name] = os.path.join(d, name)
            with open(paths[name], "w", encoding="utf-8") as f:
                f.write(text)
        got = {n: sorted((ns, name) for ns, name, kind in file_local_names(p) if kind == "defined")
               for n, p in paths.items()}
        want = {
            "a.cpp": [("town", "Count"), ("town", "Flush"), ("town", "Level"), ("town", "Row"),
                      ("town", "kSheet")],
            "b.cpp": [("", "kLimit"), ("field", "Flush"), ("town", "Count"), ("town", "Twice")],
            "c.cpp": [("", "kLimit"), ("town", "Row"), ("town", "kSheet")],
        }
        if got != want:
            print(f"names read: {got}\nexpected:   {want}")
            return 1
        batches = os.path.join(d, "batches.txt")
        with open(batches, "w", encoding="utf-8") as f:
            f.write(f"ab\t{paths['a.cpp']}|{paths['b.cpp']}\n")
            f.write(f"ac\t{paths['a.cpp']}|{paths['c.cpp']}\n")
        if main(["batch-names.py", batches]) != 1:
            print("a unit with shared names passed")
            return 1
    print("self-test passed")
    return 0


def main(argv):
    if len(argv) == 2 and argv[1] == "--self-test":
        return self_test()
    if len(argv) >= 2 and argv[1] == "--files":
        for path in argv[2:]:
            for ns, name, kind in sorted(file_local_names(path)):
                print(f"{path}: {ns + '::' if ns else ''}{name}{' (using)' if kind == 'using' else ''}")
        return 0
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    clashes = 0
    units = 0
    with open(argv[1], encoding="utf-8") as f:
        lines = [line.rstrip("\n") for line in f if line.strip()]
    for line in lines:
        unit, _, files = line.partition("\t")
        units += 1
        owners = {}
        for path in files.split("|"):
            for ns, name, kind in file_local_names(path):
                owners.setdefault((ns, name), []).append((path, kind))
        for (ns, name), found in sorted(owners.items()):
            defined = [p for p, kind in found if kind == "defined"]
            if len(defined) > 1 or (defined and len(found) > len(defined)):
                paths = [p for p, _ in found]
                clashes += 1
                shown = ns + "::" + name if ns else name
                print(f"{unit}: `{shown}` is defined (or brought in by `using`) at file scope in " + ", ".join(paths))
    if clashes:
        print(f"{clashes} file-local names shared within a unit: give each a name that says what it is")
        return 1
    print(f"{units} batched units: no file-local name defined twice in one unit")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
