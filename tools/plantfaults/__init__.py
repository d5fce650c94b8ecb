"""The planted-fault run's parts, by job: the change and its slips (change, slips, equivalents), the
copies of the tree and their builds (copies), the coverage map (coverage), the running of the tests
and the judging of each slip (running), and the report (report). tools/plant-faults.py runs them."""
