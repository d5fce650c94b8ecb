"""The slips: where a touched line of C++ or of a generator the build runs can take one, and what
planting it writes."""
import re
from dataclasses import dataclass, field

LOGGING = re.compile(r"\b(qDebug|qInfo|qWarning|qCritical|qFatal|Q_ASSERT\w*|assert|static_assert|"
                     r"std::cerr|std::clog|fprintf\s*\(\s*stderr|perror)\b")
# Words that leave a line made of strings alone still a line of strings.
STRING_WRAPPERS = re.compile(r"\b(tr|QStringLiteral|QLatin1String|QLatin1Char|QString|fromUtf8|"
                             r"QByteArrayLiteral|u8|u|L|R)\b")
NOT_A_STATEMENT = {"return", "break", "continue", "goto", "throw", "co_return", "co_yield", "case",
                   "default", "using", "typedef", "delete", "else", "do", "namespace", "template",
                   "friend", "public", "private", "protected", "sizeof", "new", "static_assert",
                   "Q_OBJECT", "Q_PROPERTY", "Q_ENUM", "emit", "Q_EMIT"}


@dataclass
class Slip:
    file: str
    line: int
    text: str  # the line as written, trimmed
    slip: str  # what was done, as the report and the equivalents file write it
    edits: list  # (start, end, replacement) in the file's text
    outcome: str = "planned"  # caught, survived, unsettled, equivalent, unbuilt, or planned
    caught_by: str = ""
    note: str = ""
    seconds: float = 0.0
    building: float = 0.0  # of its seconds, those its builds took
    tried: list = field(default_factory=list)  # the tests run on it, in order


def masked(text, span_end):
    """For each character of a text, whether it is code: span_end(text, i) gives the end of the
    comment or string that starts at i, or None."""
    mask = [True] * len(text)
    i = 0
    while i < len(text):
        j = span_end(text, i)
        if j is None:
            i += 1
            continue
        mask[i:j] = [False] * (j - i)
        i = j
    return mask


def line_end(text, i):
    j = text.find("\n", i)
    return len(text) if j < 0 else j


def cpp_span_end(text, i):
    """The end of the C++ comment, string or character literal that starts at i, if one does."""
    c, n = text[i], len(text)
    if text.startswith("//", i):
        return line_end(text, i)
    if text.startswith("/*", i):
        j = text.find("*/", i + 2)
        return n if j < 0 else j + 2
    if text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
        k = text.find("(", i + 2)
        delim = text[i + 2:k]
        j = text.find(")" + delim + '"', k)
        return n if j < 0 else j + len(delim) + 2
    if c not in "\"'" or (c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum()):
        return None  # code, or a digit separator (1'000)
    j = i + 1
    while j < n and text[j] != c and text[j] != "\n":
        j += 2 if text[j] == "\\" else 1
    return min(j + 1, n)


def code_mask(text):
    """For each character of a C++ text, whether it is code (not a comment, string or char)."""
    return masked(text, cpp_span_end)


def blocks(text, mask):
    """Offset of each code '{' -> whether the block it opens holds statements (a function's body or
    a statement's), as opposed to a class, namespace, enum or initialiser."""
    kinds = {}
    for i, c in enumerate(text):
        if c != "{" or not mask[i]:
            continue
        j = i - 1
        while j >= 0 and not (mask[j] and text[j] in ";{}"):
            j -= 1
        head = "".join(ch for k, ch in enumerate(text[j + 1:i], j + 1) if mask[k]).strip()
        declares = re.search(r"\b(class|struct|namespace|enum|union)\b", head) and "(" not in head
        kinds[i] = bool(head) and not declares and not re.search(r"(=|,|\(|return|\[\])$", head)
    return kinds


def enclosing_block(text, mask, offset):
    depth, j = 0, offset - 1
    while j >= 0:
        if mask[j]:
            if text[j] == "}":
                depth += 1
            elif text[j] == "{":
                if depth == 0:
                    return j
                depth -= 1
        j -= 1
    return None


def matching_paren(text, mask, open_at):
    depth = 0
    for j in range(open_at, len(text)):
        if not mask[j]:
            continue
        if text[j] == "(":
            depth += 1
        elif text[j] == ")":
            depth -= 1
            if depth == 0:
                return j
    return None


def changed_number(literal):
    """A number with its last digit changed: integers counted up by one, decimals and hex too."""
    m = re.fullmatch(r"(0[xX][0-9a-fA-F]+|[0-9.]+)([eE][+-]?\d+)?([fFuUlL]*)", literal)
    if not m:
        return None
    digits, exponent, suffix = m.group(1), m.group(2) or "", m.group(3)
    if digits.lower().startswith("0x"):
        width = len(digits) - 2
        return "0x%0*X" % (width, int(digits, 16) + 1) + exponent + suffix
    if "." not in digits:
        return str(int(digits) + 1) + exponent + suffix
    k = max(i for i, ch in enumerate(digits) if ch.isdigit())
    last = int(digits[k])
    return digits[:k] + str(last + 1 if last < 9 else 8) + digits[k + 1:] + exponent + suffix


SWAPS = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "==", "&&": "||", "||": "&&",
         "+": "-", "-": "+", "+=": "-=", "-=": "+="}
OPERATOR = re.compile(r"(?<=\s)(<=|>=|==|!=|&&|\|\||\+=|-=|<|>|\+|-)(?=\s)")
NUMBER = re.compile(r"(?<![\w.])(0[xX][0-9a-fA-F]+|\d+\.\d*|\.\d+|\d+)([eE][+-]?\d+)?([fFuUlL]*)(?![\w.'])")
DECLARES = re.compile(r"(?:const\s+)?[A-Za-z_][\w:<>]*(?:\s*[*&]+\s*|\s+)\w+\s*=(?!=)")
PURE_VIRTUAL = re.compile(r"\)\s*(?:const\s*)?=\s*0\s*;")
STATEMENT = re.compile(r"(?:\+\+|--)?[A-Za-z_]\w*(?:::~?\w+)*(?:\(|\.|->|\[|\s*(?:[-+*/%|&^]|<<|>>)?=(?!=)|\+\+|--)")


def token_slips(path, number, line, a, code, has_string, operator, swaps, booleans, numbers=True):
    """The slips of one line's operators, numbers and truth values; a token met twice on the line
    is told apart by its rank (#1, #2...). `a` is the line's offset in the file."""
    found = []  # (what, token, start, end, replacement), offsets in the line
    for m in operator.finditer(code + " "):  # an operator may end the line
        op = m.group(1)
        if op in ("+", "-", "+=", "-=") and has_string:
            continue  # text put together, not arithmetic
        found.append(("'%s' -> '%s'" % (op, swaps[op]), op, m.start(), m.end(), swaps[op]))
    for m in NUMBER.finditer(code) if numbers else ():
        new = changed_number(m.group(0))
        if new:
            found.append(("%s -> %s" % (m.group(0), new), m.group(0), m.start(), m.end(), new))
    for m in re.finditer(r"\b(%s|%s)\b" % booleans, code):
        new = booleans[m.group(1) == booleans[0]]
        found.append(("%s -> %s" % (m.group(1), new), m.group(1), m.start(), m.end(), new))
    counts, seen, slips = {}, {}, []
    for what, token, *_ in found:
        counts[(what, token)] = counts.get((what, token), 0) + 1
    for what, token, s, e, new in found:
        seen[(what, token)] = seen.get((what, token), 0) + 1
        label = what if counts[(what, token)] == 1 else "%s (#%d)" % (what, seen[(what, token)])
        slips.append(Slip(path, number, line.strip(), label, [(a + s, a + e, new)]))
    return slips


def plan_file(path, text, lines):
    """The slips of one file's touched lines."""
    mask = code_mask(text)
    kinds = None
    starts = [0]
    for m in re.finditer("\n", text):
        starts.append(m.end())
    slips = []
    for number in sorted(lines):
        if number > len(starts):
            continue
        a = starts[number - 1]
        b = starts[number] - 1 if number < len(starts) else len(text)
        line = text[a:b]
        code = "".join(ch if mask[a + k] else " " for k, ch in enumerate(line))
        stripped = code.strip()
        if not stripped or stripped.startswith("#") or LOGGING.search(code):
            continue
        has_string = any(not mask[a + k] and line[k] in "\"'" for k in range(len(line)))
        if has_string and not re.search(r"\w", STRING_WRAPPERS.sub("", stripped)):
            continue
        slips += token_slips(path, number, line, a, code, has_string, OPERATOR, SWAPS, ("true", "false"),
                             numbers=not PURE_VIRTUAL.search(code))

        for m in re.finditer(r"\bif\s*(?:constexpr\s*)?\(", code):
            open_at = a + m.end() - 1
            close = matching_paren(text, mask, open_at)
            if close is None:
                continue
            # Of "if (init; condition)" the condition; a condition that declares is left alone.
            depth, start = 0, open_at + 1
            for k in range(open_at + 1, close):
                if mask[k] and text[k] in "([{":
                    depth += 1
                elif mask[k] and text[k] in ")]}":
                    depth -= 1
                elif mask[k] and text[k] == ";" and depth == 0:
                    start = k + 1
            while start < close and text[start].isspace():
                start += 1
            condition = text[start:close]
            if DECLARES.match(condition):
                continue
            open_at = start - 1
            slips.append(Slip(path, number, line.strip(), "if condition inverted",
                              [(open_at + 1, close, "!(%s)" % condition)]))
            slips.append(Slip(path, number, line.strip(), "if branch dropped",
                              [(open_at + 1, close, "false")]))

        first = len(code) - len(code.lstrip())
        if stripped.endswith(";") and "{" not in stripped and "}" not in stripped and \
                stripped.count("(") == stripped.count(")") and STATEMENT.match(stripped) and \
                re.match(r"[A-Za-z_+\-]\w*", stripped) and \
                re.match(r"(?:\+\+|--)?(\w+)", stripped).group(1) not in NOT_A_STATEMENT:
            if kinds is None:
                kinds = blocks(text, mask)
            inside = enclosing_block(text, mask, a + first)
            previous = "".join(ch for k, ch in enumerate(text[:a]) if mask[k]).rstrip()
            if inside is not None and kinds.get(inside) and \
                    (previous.endswith((";", "{", "}", ")", ":")) or re.search(r"\b(else|do)$", previous)):
                end = a + code.rstrip().rfind(";") + 1
                slips.append(Slip(path, number, line.strip(), "statement dropped", [(a + first, end, "{}")]))
    return slips


def python_span_end(text, i):
    """The end of the Python comment or string that starts at i, if one does."""
    c, n = text[i], len(text)
    if c == "#":
        return line_end(text, i)
    if c not in "\"'":
        return None
    quote = c * 3 if text.startswith(c * 3, i) else c
    j = i + len(quote)
    while j < n and not text.startswith(quote, j) and (len(quote) == 3 or text[j] != "\n"):
        j += 2 if text[j] == "\\" else 1
    return min(j + len(quote), n)


def python_mask(text):
    """For each character of a Python text, whether it is code (not a comment or a string)."""
    return masked(text, python_span_end)


PY_SKIPPED = re.compile(r"^(import|from|def|class|raise|assert|return\s*$|@|print\(.*file=sys\.stderr|"
                        r"sys\.exit\(|global|nonlocal)")
PY_OPERATOR = re.compile(r"(?<=\s)(<=|>=|==|!=|\+=|-=|<|>|\+|-|and|or)(?=\s)")
PY_SWAPS = dict(SWAPS, **{"and": "or", "or": "and"})


def plan_python(path, text, lines):
    """The slips of the touched lines of a generator the build runs."""
    mask = python_mask(text)
    starts = [0] + [m.end() for m in re.finditer("\n", text)]
    slips = []
    previous = ""
    for number in range(1, len(starts) + 1):
        a = starts[number - 1]
        b = starts[number] - 1 if number < len(starts) else len(text)
        line = text[a:b]
        code = "".join(ch if mask[a + k] else " " for k, ch in enumerate(line))
        stripped = code.strip()
        continued = previous.endswith(("(", "[", "{", ",", "\\", "+", "-", "and", "or")) or \
            previous.count("(") > previous.count(")")
        if stripped:
            previous = stripped if not continued else previous + " " + stripped
        if number not in lines or not stripped or PY_SKIPPED.match(stripped):
            continue
        has_string = any(not mask[a + k] and line[k] in "\"'" for k in range(len(line)))
        if has_string and not re.search(r"\w", re.sub(r"\b[rbfuRBFU]+\b", "", stripped)):
            continue
        slips += token_slips(path, number, line, a, code, has_string, PY_OPERATOR, PY_SWAPS, ("True", "False"))
        m = re.match(r"(\s*(?:el)?if\s+)(.*?)\s*:\s*$", code)
        if m and not continued:
            s, e = a + m.end(1), a + m.end(2)
            slips.append(Slip(path, number, line.strip(), "if condition inverted", [(s, e, "not (%s)" % text[s:e])]))
            slips.append(Slip(path, number, line.strip(), "if branch dropped", [(s, e, "False")]))
        first = len(code) - len(code.lstrip())
        if first and not continued and not stripped.endswith((":", ",", "(", "[", "{", "\\")) and \
                stripped.count("(") == stripped.count(")") and \
                re.match(r"[A-Za-z_][\w.]*(\(|\[|\s*(?:[-+*/%|&]|//)?=(?!=))", stripped) and \
                re.match(r"\w+", stripped).group(0) not in ("return", "yield", "pass", "break", "continue",
                                                           "del", "with", "for", "while", "else", "try",
                                                           "except", "finally", "elif", "if", "lambda"):
            slips.append(Slip(path, number, line.strip(), "statement dropped", [(a + first, a + len(code.rstrip()), "pass")]))
    return slips


def plant(text, slip):
    for start, end, new in sorted(slip.edits, reverse=True):
        text = text[:start] + new + text[end:]
    return text

