"""The report: the slips that left every test green, those argued equivalent, those left unsettled,
and the figure, caught over planted."""


def report(args, base, touched, slips, seconds, out, stale=()):
    counted = [s for s in slips if s.outcome in ("caught", "survived")]
    caught = [s for s in counted if s.outcome == "caught"]
    survived = [s for s in slips if s.outcome == "survived"]
    equivalent = [s for s in slips if s.outcome == "equivalent"]
    unsettled = [s for s in slips if s.outcome == "unsettled"]
    unbuilt = [s for s in slips if s.outcome == "unbuilt"]
    untried = [s for s in slips if s.outcome == "planned"]
    w = out.write
    w("Planted faults against %s: %d lines touched in %d files\n" %
      (base[:12], sum(len(v) for v in touched.values()), len(touched)))
    if survived:
        w("\nSlips that left every test green (%d):\n" % len(survived))
        for s in sorted(survived, key=lambda s: (s.file, s.line)):
            w("  %s:%d: %s    | %s\n" % (s.file, s.line, s.slip, s.text))
            if s.note:
                w("      (%s)\n" % s.note)
    if equivalent:
        w("\nSlips argued equivalent, not counted (%d):\n" % len(equivalent))
        for s in sorted(equivalent, key=lambda s: (s.file, s.line)):
            w("  %s:%d: %s    | %s\n      why: %s\n" % (s.file, s.line, s.slip, s.text, s.note))
    if unsettled:
        # Neither caught nor survived: a test stopped at its time limit or ended by a signal, or a
        # build that failed past the compile, says nothing of the tests for sure.
        w("\nSlips left unsettled, neither caught nor survived, not counted (%d):\n" % len(unsettled))
        for s in sorted(unsettled, key=lambda s: (s.file, s.line)):
            w("  %s:%d: %s    | %s\n      (%s)\n" % (s.file, s.line, s.slip, s.text, s.note))
    if unbuilt:
        w("\nSlips that do not compile, not counted: %d\n" % len(unbuilt))
    if untried:
        w("\nSlips not tried in the time given, not counted: %d\n" % len(untried))
    share = 100.0 * len(caught) / len(counted) if counted else 100.0
    w("\nCaught %d of %d slips planted (%.1f %%)" % (len(caught), len(counted), share))
    w(", %d equivalent, %d unsettled, %d not compiling, in %.0f s\n" %
      (len(equivalent), len(unsettled), len(unbuilt), seconds))
    return {"base": base, "lines_touched": sum(len(v) for v in touched.values()),
            "caught": len(caught), "planted": len(counted), "percent": round(share, 1),
            "equivalent": len(equivalent), "unsettled": len(unsettled), "unbuilt": len(unbuilt),
            "untried": len(untried), "seconds": round(seconds, 1),
            "stale_equivalents": [{"file": b.file, "line": b.line, "slip": b.slip, "why": why}
                                  for b, why in stale],
            "slips": [{"file": s.file, "line": s.line, "text": s.text, "slip": s.slip,
                       "outcome": s.outcome, "caught_by": s.caught_by, "note": s.note,
                       "seconds": round(s.seconds, 1), "building": round(s.building, 1), "tests": s.tried}
                      for s in slips]}
