"""What the sameoutput benchmarks share: running their comparisons and
reporting them."""
import concurrent.futures


def run_comparisons(work, compare, jobs):
    """Runs compare on each job (a tuple whose third item is the target)
    in jobs threads; prints the runs per target and every difference
    compare reports (a text, or None when the outputs agree).  Returns the
    exit status: 1 when any output differs."""
    counts, diffs = {}, []
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for job, d in zip(work, pool.map(compare, work)):
            counts[job[2]] = counts.get(job[2], 0) + 1
            if d:
                diffs.append(d)
    for target, n in counts.items():
        print("%-14s %d runs" % (target, n))
    for d in diffs:
        print(d)
    print("%d runs, %d differ" % (len(work), len(diffs)))
    return 1 if diffs else 0
