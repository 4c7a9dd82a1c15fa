#!/usr/bin/python3
"""Asks a text box of a running program for the word at an offset, as a
screen reader does when the caret moves by words, over the AT-SPI bus:
finds, in the application of the process id given, the editable text that
holds exactly the text given (as atspi_writer.py does), and prints the word
the program answers with its range, "«word» start end". Ends with an error
when it finds no such text in 20 seconds, or when the program does not
answer.

    atspi_reader.py PID HOLDS OFFSET"""

import sys

import pyatspi

from atspi_writer import wait_for


def main():
    pid, holds, offset = int(sys.argv[1]), sys.argv[2], int(sys.argv[3])
    box = wait_for(pid, holds)
    word, start, end = box.queryText().getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_WORD_START)
    print("«%s» %d %d" % (word, start, end), flush=True)


if __name__ == "__main__":
    main()
