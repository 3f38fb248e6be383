#!/usr/bin/env python3
"""The plan of the hosted job "linux" for .ci/hosted-linux to replay.

Usage: hosted-linux-plan.py WORKFLOW FOLDER

Prints one line a step: "checkout", "run" (its script written to
FOLDER/step-N.sh) or "upload PATH"; stops on anything it cannot replay.
"""
import sys

import yaml

job = yaml.safe_load(open(sys.argv[1]))["jobs"]["linux"]
if job.get("container") != "debian:bookworm":
    sys.exit("hosted-linux: the job's container is not debian:bookworm; update the replay")
for number, step in enumerate(job["steps"], start=1):
    uses = step.get("uses", "")
    if uses.startswith("actions/checkout@"):
        print("checkout")
    elif uses.startswith("actions/upload-artifact@"):
        print("upload", step["with"]["path"])
    elif "run" in step:
        if step.get("shell", "sh") != "bash":
            sys.exit("hosted-linux: only bash run: steps are replayed")
        with open(f"{sys.argv[2]}/step-{number}.sh", "w") as script:
            script.write(step["run"])
        print("run")
    else:
        sys.exit(f"hosted-linux: no replay for the step {step!r}")
