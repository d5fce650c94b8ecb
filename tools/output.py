"""Writing a generated data file, or with --check telling whether the committed one is current."""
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
