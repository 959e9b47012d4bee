"""Writes the game data for the e2e tests: generate_data.py GENERATOR OUTDIR.

The data is made again only when the generator binary changed (its checksum
is kept in OUTDIR/.generator-sha256); it is written to a side folder first,
so an interrupted run never leaves half a data set behind a valid stamp.
"""

import hashlib
import os
import shutil
import subprocess
import sys


def checksum(path):
    digest = hashlib.sha256()
    with open(path, "rb") as source:
        for block in iter(lambda: source.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def main():
    if len(sys.argv) != 3:
        print("usage: generate_data.py GENERATOR OUTDIR", file=sys.stderr)
        return 2
    generator, out_dir = sys.argv[1], sys.argv[2]
    stamp = os.path.join(out_dir, ".generator-sha256")
    wanted = checksum(generator)
    if os.path.exists(stamp):
        with open(stamp) as source:
            if source.read().strip() == wanted:
                print("game data up to date in " + out_dir)
                return 0

    fresh = out_dir + ".new"
    shutil.rmtree(fresh, ignore_errors=True)
    done = subprocess.run([generator, fresh])
    if done.returncode != 0:
        print("zentrel-assets failed with status %d" % done.returncode, file=sys.stderr)
        shutil.rmtree(fresh, ignore_errors=True)
        return 1
    missing = [name for name in ("graphs", "vo_audio", "manifest.txt")
               if not os.path.exists(os.path.join(fresh, name))]
    if missing:
        print("zentrel-assets wrote no " + " and no ".join(missing), file=sys.stderr)
        shutil.rmtree(fresh, ignore_errors=True)
        return 1
    with open(os.path.join(fresh, ".generator-sha256"), "w") as out:
        out.write(wanted + "\n")
    shutil.rmtree(out_dir, ignore_errors=True)
    os.rename(fresh, out_dir)
    print("game data written to " + out_dir)
    return 0


if __name__ == "__main__":
    sys.exit(main())
