#!/usr/bin/env python3
"""Writes content/Scenes/Floor9.tmj: a placeholder room (the top of the tower built so far, no door up) until the floor's content lands."""
from tower_floor import placeholder

placeholder("Floor9", last=True)
