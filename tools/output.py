"""Shared steps of the data generators: checking their text, writing or checking their output."""
import sys
from pathlib import Path


def write_or_check(tool: str, output: Path, data: bytes) -> None:
    if "--check" in sys.argv:
        if not output.exists() or output.read_bytes() != data:
            sys.exit(f"{tool}: {output} is not up to date: run tools/{tool}.py")
        print(f"{output.name} is up to date")
    else:
        output.write_bytes(data)
        print(f"wrote {output} ({len(data)} bytes)")


def windows_text_problem(text: str, control: str = "control character") -> str | None:
    """What keeps a line from being stored as Windows-1252 text, or None."""
    try:
        text.encode("cp1252")
    except UnicodeEncodeError as e:
        return f"{text[e.start]!r} is not a Windows-1252 character"
    if any(ord(c) < 32 for c in text):
        return control
    return None
